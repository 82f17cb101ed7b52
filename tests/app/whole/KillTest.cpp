// Kills the headless player, which is the real app in a process of its own, while it saves.
// QUILLBURY_KILLS is the number of kills in each case.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/AppTest.h"
#include "app/whole/Victim.h"
#include "drive/ColoringRoute.h"
#include "drive/GameRoute.h"
#include "platform/base/Log.h"
#include "platform/storage/Analytics.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using namespace Route;

// Scaled by a random share below, this sets how long the test waits between the start of a save
// and the kill.
constexpr int kLongestDelay = 1500;  // microseconds; about what a save takes

std::string words(Point point) {
    return " " + std::to_string(point.x) + " " + std::to_string(point.y);
}

std::string press(Point where, int wait = 2) {
    return "tap" + words(where) + "\nwait " + std::to_string(wait) + "\n";
}

std::string drag(Point from, Point to) {
    return "drag" + words(from) + words(to) + " 0.2\nwait 2\n";
}

// Each script starts at the menu and saves every file once, differently in each round.

std::string paintPage(int round) {
    using namespace Coloring;
    // Round 1 ends the crayon stroke and the sticker 60 further left than round 0, so both files
    // differ between the rounds.
    const Point shift{-60.0 * round, 0};
    return press(kColoring, 4) + press(kPaint) + press(kCrayon) + drag(kSky, kCrown + shift) +
           press(kStickers) + drag({780, 680}, Point{780, 300} + shift) + press(kHome);
}

// The round is ignored. Round 1 plays on top of the files that round 0 left, so the difference the
// test demands cannot come from the script.
std::string enterScore(int /*round*/) {
    using namespace Games;
    std::string script = press(kGames) + press(kAcornScramble, 3) + press(kPlay, 12) +
                         drag(kOnTheTail, kForBottomPipe);
    for (int shot = 0; shot < 40; ++shot) script += press(kOnTheTail);
    return script + press({840, 640}) + press(kNameField) + "type Ida\nkey enter\n" +
           press({690, 680});
}

// Round 0 drags from x 915 to 785 and round 1 from 815 to 685, so the two end in different places.
std::string turnEffectsDown(int round) {
    return press(kOptions) + drag({915 - 100.0 * round, 384}, {785 - 100.0 * round, 384}) +
           press({683, 609});
}

// The files listed are those that must differ between the rounds. Their number also sets how many
// different saves the kills are spread over.
struct Saving {
    const char* name;
    const char* device;
    std::string (*script)(int round);
    std::vector<std::string> files;
};

class KillTest : public AppTest, public testing::WithParamInterface<Saving> {
protected:
    using Files = std::map<std::string, std::string>;

    // Victim can be neither copied nor moved, so it is built straight in the caller's variable or
    // temporary, and the process runs from then on.
    Victim play(int round) {
        const fs::path script = folder.path() / "script";
        putFile(script, "wait 5\n" + GetParam().script(round));
        return Victim(GetParam().device, options.runtime.storage, script);
    }

    /// Without the log, which is only ever added to and holds the time of day.
    Files saved() const {
        Files files = filesUnder(options.runtime.storage);
        files.erase(Analytics::kFileName);
        return files;
    }

    // Removes nothing, so a temporary file from the last kill is still there when the next player
    // starts.
    void restore(const Files& files) const {
        for (const auto& [name, content] : files) putFile(options.runtime.storage / name, content);
    }

    LogCapture log;
};

TEST_P(KillTest, EveryFileIsWholeOldOrNew) {
    const std::vector<std::string>& names = GetParam().files;
    // Victim throws if the folder it is to watch is missing.
    fs::create_directories(options.runtime.storage);
    // Two undisturbed runs give the only contents allowed later. Round 1 starts from the files of
    // round 0, just as each killed run does after restore(), so the same script must give the same
    // bytes again.
    ASSERT_TRUE(play(0).endsWell());
    const Files before = saved();
    ASSERT_TRUE(play(1).endsWell());
    const Files after = saved();
    // If old and new were equal, the check after each kill would prove nothing.
    for (const std::string& name : names) ASSERT_TRUE(before.at(name) != after.at(name)) << name;

    const char* wanted = std::getenv("QUILLBURY_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 2;
    int inside = 0;
    // The fixed seed keeps the delays the same from run to run.
    Random random(1);
    for (int kill = 0; kill < kills; ++kill) {
        restore(before);
        {
            Victim victim = play(1);
            // With two files, kills 0, 1, 2 and 3 wait for saves 1, 2, 1 and 2, so the default of
            // two kills interrupts each file once. The victim dies at the end of this block,
            // before the folder is read.
            ASSERT_TRUE(victim.awaitSaves(1 + kill % std::ssize(names)));
            // The product of two shares leans towards short delays, so more kills fall soon after
            // the file is made.
            const double share = random.next() * random.next();
            std::this_thread::sleep_for(
                std::chrono::duration<double, std::micro>(share * kLongestDelay));
        }
        const Files left = saved();
        for (const auto& [name, old] : before) {
            ASSERT_TRUE(left.contains(name)) << name;
            EXPECT_TRUE(left.at(name) == old || left.at(name) == after.at(name)) << name;
        }
        // A save that was cut short leaves its temporary file, until the next launch.
        inside += left.size() > before.size();
    }
    std::cout << inside << " of " << kills << " kills cut a save short\n";

    // Now the app starts in this process on what the last kill left. It must clear away any
    // temporary file, hence the equal counts, and log no error.
    launch(GetParam().device);
    EXPECT_EQ(saved().size(), before.size());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , KillTest,
    testing::Values(
        Saving{"Book", "desktop", paintPage, {"Page_1.png", "Sticker_1.xml"}},
        Saving{"SlowBook", "ipad1", paintPage, {"Page_1.png", "Sticker_1.xml"}},
        Saving{"Score", "desktop", enterScore, {"QuillburySave.save", "AcornScramble.save"}},
        Saving{"Settings", "desktop", turnEffectsDown, {"QuillburySave.save"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qb
