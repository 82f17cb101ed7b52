/*
 * Wraps a few runtime services in single calls. `playSound` hands the reading and decoding to the
 * workers and plays the result when it arrives, so the sound starts some time after the call.
 */
#include "app/core/UtilsRuntime.h"

#include "platform/assets/AssetTree.h"
#include "platform/assets/LoadSource.h"
#include "platform/audio/Sound.h"
#include "platform/base/Memory.h"
#include "platform/base/PerRun.h"
#include "platform/base/Workers.h"

namespace qb::Utils {
namespace {

// The owner that `playSound` names for its loads, one for each run.
struct SoundLoads : Owner {};

}  // namespace

void killTween(Tween& tween) {
    tween.pause();
    tween.clearOnComplete();
}

double getMemory() {
    return static_cast<double>(privateMemoryBytes()) / (1 << 20);
}

void playSound(const std::string& path, double volume) {
    const LoadSource source = fromAssets(path);
    // Holds its own copy of the source, as it may run after `playSound` has returned.
    const auto load = [source]() -> Result<Ref<Sound>> {
        Result<Bytes> bytes = source.read();
        if (!bytes) return Error{bytes.error()};
        return Sound::fromMp3(assetName(source.path()), std::move(*bytes));
    };
    workers().run(&perRun<SoundLoads>(), load, [source, volume](const Result<Ref<Sound>>& sound) {
        if (!sound) return source.reportFailure(sound.error());
        (*sound)->play(0, 0, volume);
    });
}

}  // namespace qb::Utils
