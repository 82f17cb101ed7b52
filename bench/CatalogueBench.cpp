#include <algorithm>
#include <chrono>
#include <thread>

#include "Bench.h"
#include "app/utils/Parents/MoreApps.h"
#include "drive/Route.h"
#include "platform/base/FrameClock.h"
#include "support/LoopbackServer.h"

namespace qb::bench {
namespace {

enum class Server { Absent, Prompt, Silent, SilentIcon, DrippingIcon };

void prepare(LoopbackServer& server, Server kind) {
    std::string apps;
    for (const std::string name : {"a", "b", "c", "d", "e", "f", "g"}) {
        apps.append("<App><Icon>").append(name).append(".png</Icon>");
        apps.append("<TopIcon>").append(name).append(".jpg</TopIcon></App>");
        for (const char* type : {".png", ".jpg"})
            server.serve("/" + name + type, std::string(40'000, 'x'));
    }
    server.serve("/moreapps_en.xml", "<Catalogue>" + apps + "</Catalogue>");
    if (kind == Server::Silent) server.stall("/moreapps_en.xml");
    if (kind == Server::SilentIcon) server.stall("/a.png");
    if (kind == Server::DrippingIcon) server.sendEndlessly("/a.png", "x");
}

/// The longest frame of the menu through six seconds of a first sync, which take in its time-out.
/// A slow server must cost no more than none at all. A prompt one shows the cost of storing.
void MenuDuringSync(benchmark::State& state, Server kind) {
    LoopbackServer server;
    prepare(server, kind);
    Options options = onDevice("desktop");
    options.app.catalogueFolder = LoopbackServer::deadUrl();
    Player player(options);
    Route::awaitScene(player, "Menu");
    if (kind != Server::Absent) perRun<LaunchSettings>().catalogueFolder = server.url();

    // Stepped by hand, as the player itself waits while a request is open.
    double longest = milliseconds([] { moreApps().checkMoreApps(true); });
    while (state.KeepRunning()) {
        longest = std::max(longest, milliseconds([&] { player.host().runtime().step(); }));
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    }
    state.counters["longest_frame_ms"] = longest;
}

void forSixSeconds(benchmark::internal::Benchmark* run) {
    run->Iterations(6 * kFrameRate)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(MenuDuringSync, NoServer, Server::Absent)->Apply(forSixSeconds);
BENCHMARK_CAPTURE(MenuDuringSync, Prompt, Server::Prompt)->Apply(forSixSeconds);
BENCHMARK_CAPTURE(MenuDuringSync, Silent, Server::Silent)->Apply(forSixSeconds);
BENCHMARK_CAPTURE(MenuDuringSync, SilentIcon, Server::SilentIcon)->Apply(forSixSeconds);
BENCHMARK_CAPTURE(MenuDuringSync, DrippingIcon, Server::DrippingIcon)->Apply(forSixSeconds);

}  // namespace
}  // namespace qb::bench
