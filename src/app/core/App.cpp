/*
 * Keeps the main sprite and the log function for the current run, and routes log messages by them.
 */
#include "app/core/App.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

namespace qb {
namespace {

struct AppState {
    // Held weakly, so this does not keep the sprite alive.
    Weak<Sprite> main;
    App::Settings settings;
};

}  // namespace

void App::Setup(Sprite* main, Settings settings) {
    perRun<AppState>() = {main, std::move(settings)};
}

Sprite* App::main() {
    return perRun<AppState>().main.get();
}

void App::Log(const std::string& message, bool debug) {
    // The store is tested first, so logging also works outside a run.
    if (PerRunStore::exists() && perRun<AppState>().settings.logFunc) {
        perRun<AppState>().settings.logFunc(message, debug);
    } else if (!debug) {
        trace(message);
    }
}

}  // namespace qb
