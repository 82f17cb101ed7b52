/*
 * Parses the command line, opens the window and runs the app until the host returns, turning an
 * exception into a log line and a failure code.
 */
#include <exception>
#include <future>
#include <random>

#include "app/Quillbury.h"
#include "launch/Options.h"
#include "launch/Scenes.h"
#include "launch/StartupPicture.h"
#include "platform/base/Log.h"
#include "platform/host/WindowHost.h"
#include "platform/storage/DefaultFolders.h"

int main(int argc, char** argv) try {
    using namespace qb;

    Options options{.runtime = {.storage = defaultStorageFolder(),
                                .photos = defaultPhotoFolder(),
                                .seed = std::random_device()()}};
    if (const auto exitCode =
            parseOptions(argc, argv, "A picture book to read, color and play.", options)) {
        return *exitCode;
    }

    auto picture = std::async(std::launch::async, startupPicture);  // while the window opens
    WindowHost host("Quillbury", options.runtime);
    // Waits for the decoding if it is still going on, and rethrows what it threw. Declared after
    // the host, so the app is destroyed first.
    Quillbury app(allScenes(), picture.get(), options.app);
    host.run();
    return 0;
} catch (const std::exception& error) {
    qb::logError(error.what());
    return qb::kExitFailure;
}
