/*
 * Runs the HTTP client, its limits and the download queue against a loopback server. A request is
 * started, frame() finishes the worker jobs and polls the client, and the completion appends its
 * text to `heard`; settle() repeats this until the client is idle. Failures are recorded in the
 * same list with an "error" prefix, so one comparison covers outcome, order and number of answers.
 * Files on disk go through the same client and need a permitted folder in the options.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/TempDir.h"
#include "platform/base/Workers.h"
#include "platform/net/DownloadQueue.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "support/LoopbackServer.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct HttpTest : testing::Test, Owner {
    void frame() {
        pool.finish();
        client.poll();
        std::this_thread::sleep_for(1ms);  // the server runs in real time
    }

    // Runs at least one frame, so an answer that needs no transfer is delivered as well.
    void settle() {
        do frame();
        while (client.busy());
    }

    // The owner is a parameter because a completion falls silent when its owner dies, which one
    // test brings about.
    Http::Completion note(Owner* owner) {
        return {owner, [this](Result<Bytes> body) {
                    heard.push_back(body ? std::string(asText(*body)) : "error: " + body.error());
                }};
    }

    DownloadQueue::Completion noteAll() {
        return {this, [this](Result<std::vector<Download>> files) {
                    std::string text = files ? "" : "error: " + files.error();
                    // After an error the loop walks an empty list, and only the error text is
                    // recorded. Success gives "name=bytes " for each file, and an empty queue
                    // gives an empty string.
                    for (const auto& file : files ? *files : std::vector<Download>()) {
                        text += file.name + "=" + std::string(asText(file.bytes)) + " ";
                    }
                    heard.push_back(text);
                }};
    }

    // Fetches one address and returns its only answer. Earlier answers are cleared first, so this
    // must not be mixed with a pending request whose answer still matters. Even an address refused
    // at once has to answer in a later frame, never inside get().
    std::string fetch(const std::string& url, const HttpOptions& options = {}) {
        heard.clear();
        client.get(url, options, note(this));
        EXPECT_THAT(heard, IsEmpty()) << "answered inside the call";
        settle();
        EXPECT_EQ(heard.size(), 1U);
        return heard.empty() ? "" : heard.front();
    }

    LoopbackServer server;
    Workers pool;
    Http client;
    std::vector<std::string> heard;
};

TEST_F(HttpTest, FetchesBytesAndFollowsRedirects) {
    // The zero byte shows that a body is not cut off as a C string would be.
    const std::string body = "a\0b"s + std::string(300'000, 'x');
    server.serve("/file", body);
    server.redirect("/moved", "/file");
    EXPECT_TRUE(fetch(server.url("/file")) == body);
    // The limit is inclusive: a body of exactly largestBody bytes still arrives, and the redirect
    // does not count towards it.
    EXPECT_TRUE(fetch(server.url("/moved"), {.largestBody = body.size()}) == body);
}

// A status outside success is an error even with a readable body, and so are an endless redirect,
// a body shorter than announced and a refused connection.
TEST_F(HttpTest, BadAnswersAreErrors) {
    server.serve("/broken", "<Fine/>", 500);
    server.serve("/unchanged", "", 304);
    server.redirect("/loop", "/loop");
    server.cutShort("/cut", "half");
    for (const char* path : {"/absent", "/broken", "/unchanged", "/loop", "/cut"}) {
        EXPECT_THAT(fetch(server.url(path)), StartsWith("error")) << path;
    }
    EXPECT_THAT(fetch(LoopbackServer::deadUrl()), StartsWith("error"));
}

TEST_F(HttpTest, LimitsEndFloodsStallsAndDrips) {
    server.sendEndlessly("/flood", std::string(100'000, 'x'));
    server.stall("/stall");
    // One byte at a time keeps the transfer from stalling and grows too slowly to reach the size
    // limit, so only the total time can end it.
    server.sendEndlessly("/drip", "x");
    EXPECT_THAT(fetch(server.url("/flood")), HasSubstr("too large"));
    EXPECT_THAT(fetch(server.url("/stall"), {.stallTime = 20ms}), HasSubstr("stalled"));
    EXPECT_THAT(fetch(server.url("/drip"), {.totalTime = 50ms}), HasSubstr("Timeout"));
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.serve("/", "trust me");
    EXPECT_THAT(fetch(impostor.url()), HasSubstr("certificate"));
    // The handshake fails before the client sends a request, so the server sees no path at all.
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(HttpTest, ReadsFilesOnlyBeneathTheGivenFolder) {
    const TempDir dir;
    // The percent sign and the space must survive the trip into a URL and back. The neighbour
    // "100% mine too" begins with the folder's own name, so comparing bare prefixes would let it
    // through.
    const auto folder = dir.path() / "100% mine";
    putFile(folder / "icons/a.png", "icon");
    putFile(dir.path() / "100% mine too", "secret");
    std::filesystem::create_symlink(dir.path() / "100% mine too", folder / "link");
    const std::string base = fileUrl(folder) + "/";
    const std::string secret = fileUrl(dir.path() / "100% mine too");

    EXPECT_EQ(fetch(base + "icons/a.png", {.fileFolder = base}), "icon");
    // Without a folder, or with one that is not a file address, no file can be read.
    EXPECT_THAT(fetch(base + "icons/a.png"), StartsWith("error"));
    EXPECT_THAT(fetch(base + "icons/a.png", {.fileFolder = server.url()}), StartsWith("error"));
    EXPECT_THAT(fetch(base + "icons/a.png", {.fileFolder = base, .largestBody = 3}),
                HasSubstr("too large"));

    server.redirect("/file", base + "icons/a.png");
    server.redirect("/ftp", "ftp://127.0.0.1/");
    for (const std::string& url :
         {secret, base + "../100% mine too", base + "%2e%2e%2f100%25 mine too", base + "link",
          base + "icons/a.png%00", base + "absent", base, "file://host" + base.substr(7) + "link",
          server.url("/file"), server.url().substr("http://"s.size()), "gopher://127.0.0.1/"s}) {
        EXPECT_THAT(fetch(url, {.fileFolder = base}), StartsWith("error")) << url;
    }
    EXPECT_THAT(fetch(server.url("/ftp")), HasSubstr("protocol"));
    // Only the two redirects reached the server, so the address without a scheme was not taken for
    // HTTP.
    EXPECT_THAT(server.requests(), ElementsAre("/file", "/ftp"));
}

TEST_F(HttpTest, CancelledAndOrphanedRequestsStaySilentAndMakeRoom) {
    server.stall("/stall");
    server.serve("/file", "body");
    auto owner = std::make_unique<Owner>();
    // This one would fail by itself, but it is cancelled before the first frame and so reports
    // nothing.
    std::vector<HttpRequest> requests{client.get("nonsense", {}, note(this))};
    requests.front().cancel();
    // Three requests will end by cancel() and three by the death of their owner. The wait below
    // lets all six reach the server, so they are truly under way.
    for (int i = 0; i < 3; ++i) {
        requests.push_back(client.get(server.url("/stall"), {.stallTime = 1h}, note(this)));
        client.get(server.url("/stall"), {.stallTime = 1h}, note(owner.get()));
    }
    while (server.requests().size() < 6) frame();
    EXPECT_TRUE(client.busy());

    for (HttpRequest& request : requests) request.cancel();
    owner.reset();
    // Both ways take effect at once, without another poll.
    EXPECT_FALSE(client.busy());
    EXPECT_THAT(heard, IsEmpty());
    // If the six still held their places, this fetch could wait behind them for up to an hour.
    EXPECT_EQ(fetch(server.url("/file"), {.stallTime = 1h}), "body");
}

TEST_F(HttpTest, AQueueCompletesOnceWithItsFilesInOrder) {
    DownloadQueue queue;
    std::string expected;
    // Twenty files are added from t down to a, so the expected order is that of adding and not the
    // alphabet: "t=tt s=ss" and so on.
    for (char name = 't'; name >= 'a'; --name) {
        server.serve("/"s + name, {name, name});
        queue.add({name}, server.url("/"s + name));
        expected += {name, '=', name, name, ' '};
    }
    queue.load(noteAll());
    settle();
    // The first load handed its files over, so loading again completes with an empty list, and
    // again only in a later frame.
    queue.load(noteAll());
    EXPECT_THAT(heard, ElementsAre(expected));
    settle();
    EXPECT_THAT(heard, ElementsAre(expected, ""));
}

TEST_F(HttpTest, AQueueEndsAtItsFirstErrorAndMayGoInItsCallback) {
    server.stall("/stall");
    auto queue = std::make_unique<DownloadQueue>(HttpOptions{.stallTime = 1h});
    // The first file never finishes, so the queue must end at the first 404 without waiting for
    // it. The second missing file must not cause a second callback.
    for (const char* path : {"/stall", "/absent", "/absent"}) queue->add(path, server.url(path));
    queue->load({this, [&](Result<std::vector<Download>> files) {
                     // The callback destroys the queue that is calling it and then still uses what
                     // it captured, so the callback has to outlive the queue.
                     queue.reset();
                     noteAll()(std::move(files));
                 }});
    settle();
    EXPECT_THAT(heard, ElementsAre("error: '/absent': HTTP status 404"));
}

TEST_F(HttpTest, AnOverlongQueueFetchesNothing) {
    DownloadQueue queue;
    // The loop includes its bound and so adds one file too many. The whole queue is refused before
    // its first request.
    for (std::size_t i = 0; i <= DownloadQueue::kMostFiles; ++i) queue.add("a", server.url());
    queue.load(noteAll());
    settle();
    EXPECT_THAT(heard, ElementsAre(StartsWith("error")));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST(Url, PercentEncodingLeavesNothingThatChangesAnAddress) {
    // The last letter is encoded byte by byte from its UTF-8 form, C3 A9.
    EXPECT_EQ(percentEncode("a.b-1 &?#/%é"), "a.b-1%20%26%3F%23%2F%25%C3%A9");
    // The scheme is matched without regard to case, and an incomplete escape such as "%2" stays as
    // written.
    EXPECT_EQ(pathOfFileUrl("FILE://localhost/a%20b%2"), "/a b%2");
    EXPECT_FALSE(pathOfFileUrl("file://elsewhere/a"));
}

}  // namespace
}  // namespace qb
