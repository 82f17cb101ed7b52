/*
 * Measures the platform without any game: one blended layer, frames full of moving sprites, and
 * the tween engine alone. The last two also count allocations over frames that follow a warm-up,
 * so the counter shows what steady running allocates and not what building the sprites or tweens
 * did.
 */
#include <vector>

#include "Bench.h"
#include "platform/base/FrameClock.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/TweenEngine.h"

namespace qb::bench {
namespace {

// In seconds: far longer than a run, so that the tweens keep running throughout.
constexpr double kForever = 1e6;

void OneLayer(benchmark::State& state) {
    const HeadlessHost host({});
    while (state.KeepRunning()) state.counters["layer_ms"] = layerMilliseconds();
}
BENCHMARK(OneLayer)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Flip-books of one atlas, each turned by a frame listener and moved by a tween.
void addMovingSprites(std::int64_t count) {
    const Texture atlas = Texture::fromColor(64, 32, 0xC0FF8800);
    const std::vector frames{atlas.subTexture({0, 0, 32, 32}), atlas.subTexture({32, 0, 32, 32})};
    for (std::int64_t i = 0; i < count; ++i) {
        const auto clip =
            gpuStage().place<MovieClip>({rng().between(0, 1300), rng().between(0, 700)}, frames);
        // Captures the field by reference and not the Ref, so the clip's own listener does not
        // keep the clip alive.
        clip->addEventListener(EnterFrameEvent::ENTER_FRAME, clip.get(),
                               [&turn = clip->rotation] { turn += 0.01; });
        gpuStage().clock().add(clip);
        tweens()
            .to(clip, 3, {.x = rng().between(0, 1300), .y = rng().between(0, 700)})
            .yoyo(100'000);
    }
    gpuStage().start();
}

void MovingSprites(benchmark::State& state) {
    HeadlessHost host({});
    addMovingSprites(state.range(0));
    measureFrames(state, host);

    // measureFrames has already run its frames by now. The counter is the total of kFrameRate
    // further ones, without drawing.
    const std::int64_t before = allocations();
    for (int frame = 0; frame < kFrameRate; ++frame) {
        host.runFrames(1);
        host.runtime().compose();
    }
    state.counters["allocations"] = static_cast<double>(allocations() - before);
}
BENCHMARK(MovingSprites)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

void RunningTweens(benchmark::State& state) {
    TweenEngine engine;
    std::vector<Ref<Sprite>> targets(state.range(0));
    for (auto& target : targets) {
        target = make<Sprite>();
        engine.to(target, kForever, {.x = 1000, .y = 1000});
    }
    // The first step stays outside the count, with whatever the engine sets up in it.
    engine.advanceTime(kFrameSeconds);

    const std::int64_t before = allocations();
    while (state.KeepRunning()) engine.advanceTime(kFrameSeconds);
    const std::int64_t made = allocations() - before;
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(RunningTweens)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
