/*
 * Plays the story book through touches and checks pictures, sounds and lit words against the story
 * file itself. A test opens the book, waits for the narration and then follows the cues frame by
 * frame. Turning a page changes the music at once, while the words and the narration come a few
 * seconds later; many tests aim at the gap between. One recording serves the whole book, and a
 * page plays its stretch between its first and last cue.
 */
#include <algorithm>
#include <cmath>
#include <regex>

#include "app/AppTest.h"
#include "app/Pellmark.h"
#include "app/scenes/Pages/BookPage.h"
#include "app/scenes/Pages/Story.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/base/FrameClock.h"
#include "platform/base/Log.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr Point kBack{220, 50};
constexpr Point kForward{1148, 50};
constexpr Point kHome{230, 690};
constexpr Point kMute{1140, 690};
constexpr const char* kNarration = "story narration";
constexpr const char* kStoryFile = "Narration/page_strings.xml";

std::string musicOf(int page) {
    // Each page from 0 to 21 stands in just one list, and the list's position gives the track:
    // page 0 is in the fourth, so it has Music4.
    const std::vector<std::vector<int>> pages{
        {2, 4, 17, 19, 21}, {3, 6, 9, 11, 15, 18}, {1, 5, 8, 13, 16}, {0, 7, 10, 12, 14, 20}};
    const auto found =
        std::ranges::find_if(pages, [&](auto& list) { return std::ranges::count(list, page); });
    return "Music" + std::to_string(found - pages.begin() + 1);
}

class StoryTest : public AppTest {
protected:
    void enter() { ASSERT_TRUE(Route::enter(*player, Route::kStory, "PageManager")); }

    void open() {
        launch();
        enter();
    }

    bool awaitNarration(bool playing = true) {
        return player->waitUntil([&] { return state().plays(kNarration) == playing; }, 30);
    }

    static StoryPage page(int index) {
        // Reads the same file as the book, so a changed text needs no change here. The page is
        // returned by value because the Story it comes from ends with this line.
        return Story(*parseXml(*assetTree().read(kStoryFile))).page(index);
    }

    /// The indices of the white words.
    std::vector<int> lit() const {
        std::vector<int> found;
        const auto words = state().texts;
        for (int i = 0; i < std::ssize(words); ++i) {
            if (words[i].color == kWhite) found.push_back(i);
        }
        return found;
    }

    /// Follows the narration, which has just begun, to its end.
    void expectWordsLitOnCue(const StoryPage& shown) {
        // Must be called when the narration has only just begun, as the times below count from
        // there.
        std::vector<std::string> words;
        for (const auto& text : state().texts) words.push_back(text.text);
        ASSERT_EQ(words.size(), shown.words.size());

        int frame = 0;
        const auto runTo = [&](double cue) {
            // Cues are milliseconds in the whole recording, so the page's first cue is subtracted.
            // A cue 500 ms later is due after half of kFrameRate, plus two frames of slack.
            // Counting from the start rather than from the last word keeps rounding from adding
            // up.
            const auto due = static_cast<int>((cue - shown.cues[0]) * kFrameRate / 1000) + 2;
            player->frames(due - std::exchange(frame, due));
        };
        for (int i = 0; i < std::ssize(words); ++i) {
            EXPECT_EQ(words[i], shown.words[i] + " ");
            runTo(shown.cues[i]);
            EXPECT_THAT(lit(), ElementsAre(i)) << words[i];
        }
        EXPECT_TRUE(state().plays(kNarration));
        runTo(shown.cues.back());
        EXPECT_THAT(lit(), IsEmpty());
        EXPECT_FALSE(state().plays(kNarration));
    }

    /// Whether all that sounds now is the narration, from this moment of it. Mutes the story.
    bool hearsNarrationFrom(double milliseconds) {
        std::vector<float> heard(Mixer::kSampleRate);
        std::vector<float> wanted(heard.size());
        // Takes what sounds now before the mute, then plays the recording alone from the expected
        // moment and compares the two sample by sample. Anything else that sounded would show up
        // as a difference.
        Mixer::current().mix(heard);
        player->tap(kMute);
        const auto file = assetTree().read("Narration/story narration.mp3");
        (*Sound::fromMp3("", *file))->play(milliseconds);
        Mixer::current().mix(wanted);
        return std::ranges::equal(heard, wanted,
                                  [](float a, float b) { return std::abs(a - b) < 0.05; });
    }

    void expectArrows(bool back, bool forward) {
        std::vector<bool> onRight;
        for (const auto& image : state().images) {
            // Both arrows have the same name and are told apart by the half of the screen they lie
            // in; 683 is its middle. The bools compare as 0 or 1, so a doubled arrow fails too.
            if (image.name == "ArrowIMG") onRight.push_back(image.centre.x > 683);
        }
        EXPECT_EQ(std::ranges::count(onRight, false), back);
        EXPECT_EQ(std::ranges::count(onRight, true), forward);
    }
};

TEST_F(StoryTest, IsReadFromFirstPageToLastAndBack) {
    open();
    ASSERT_TRUE(awaitNarration());
    expectWordsLitOnCue(page(0));
    expectArrows(false, true);
    EXPECT_LT(player->drawnState().drawCalls, 10) << "the words are drawn together";

    int index = 0;
    for (const int step : {1, -1}) {
        for (int turn = 0; turn < Story::kLastPage; ++turn) {
            index += step;
            SCOPED_TRACE(index);
            const std::string picture = "Scene" + std::to_string(index);
            player->down(0, step > 0 ? kForward : kBack);
            EXPECT_THAT(state().sounds, ElementsAre(musicOf(index)));
            player->up(0);
            ASSERT_TRUE(state().shows(picture));
            EXPECT_GT(step * (state().image(picture)->centre.x - 683), 1000) << "slides in";
            EXPECT_TRUE(state().shows("Scene" + std::to_string(index - step)));

            ASSERT_TRUE(awaitNarration());
            EXPECT_EQ(state().image(picture)->centre, (Point{683, 384}));
            expectWordsLitOnCue(page(index));
            expectArrows(index > 0, index < Story::kLastPage);
        }
        player->tap(step > 0 ? kForward : kBack);
        EXPECT_THAT(state().sounds, ElementsAre(musicOf(index))) << "the book ends here";
    }
}

TEST_F(StoryTest, ATurnIsPacedAndTakesOneTouch) {
    open();
    ASSERT_TRUE(awaitNarration());
    // Both fingers come down with no frame between. A second turn would lead to page 2 and Music1
    // instead of page 1 and Music3.
    for (const int finger : {0, 1}) player->host().runtime().fingerDown(finger, kForward);
    player->up(0);
    player->up(1);

    // The words appear between 1.9 and 2.9 seconds after the turn and the narration begins by 3.3,
    // where the arrow is still deaf; at 3.5 it answers again.
    player->wait(1.9);
    EXPECT_THAT(state().texts, IsEmpty());
    player->wait(1);
    EXPECT_TRUE(state().says("memory. "));
    EXPECT_THAT(state().sounds, ElementsAre("Music3"));
    player->wait(0.4);
    player->tap(kForward);
    EXPECT_THAT(state().sounds, ElementsAre("Music3", kNarration));
    player->wait(0.2);
    player->tap(kForward);
    EXPECT_THAT(state().sounds, ElementsAre("Music1"));
}

TEST_F(StoryTest, WordsAnswerATapOnceThePageHasBeenRead) {
    open();
    player->wait(1.2);
    const Point oak = state().text("oak. ")->centre;
    // The words are visible but not yet read, so the tap gives no sound; the same holds during the
    // reading.
    player->tap(oak);
    EXPECT_THAT(state().sounds, ElementsAre("Music4"));
    ASSERT_TRUE(awaitNarration());
    player->tap(oak);
    EXPECT_THAT(state().sounds, ElementsAre("Music4", kNarration));

    ASSERT_TRUE(awaitNarration(false));
    player->tap(oak);
    EXPECT_THAT(state().sounds, ElementsAre("Music4", "OAK"));
    EXPECT_EQ(state().text("oak. ")->color, kWhite);
    player->wait(0.5);
    EXPECT_THAT(lit(), IsEmpty());
}

TEST_F(StoryTest, MuteSilencesTheBookUntilItIsUndoneAlsoOnALaterVisit) {
    open();
    ASSERT_TRUE(awaitNarration());
    player->wait(2);
    player->tap(kMute);
    EXPECT_THAT(state().sounds, IsEmpty());
    EXPECT_THAT(lit(), IsEmpty());

    player->tap(kForward);
    player->wait(2.5);
    // Muted, the page has no reading to wait for, so its words answer as soon as they are there,
    // and they sound in spite of the mute.
    player->tap(state().text("paws, ")->centre);
    EXPECT_THAT(state().sounds, ElementsAre("PAWS"));
    player->wait(3);
    EXPECT_THAT(state().sounds, IsEmpty());

    player->tap(kHome);
    enter();
    player->wait(4);
    EXPECT_THAT(state().sounds, IsEmpty());
    EXPECT_TRUE(state().shows("mute_off"));
    EXPECT_FALSE(state().shows("mute"));

    player->tap(kMute);
    EXPECT_THAT(state().sounds, UnorderedElementsAre("Music4", kNarration));
    // Unmuting starts the page's reading from its first word, not from where it would have been by
    // now.
    EXPECT_THAT(lit(), ElementsAre(0));
    EXPECT_TRUE(state().shows("mute"));
    EXPECT_FALSE(state().shows("mute_off"));
}

TEST_F(StoryTest, UnmutingBeforeTheReadingIsDueNeverGivesTwoVoices) {
    open();
    player->tap(kMute);
    player->tap(kMute);
    player->wait(1);
    EXPECT_THAT(state().sounds, UnorderedElementsAre("Music4", kNarration));
    ASSERT_TRUE(player->waitUntil([&] { return lit() == std::vector{0}; }, 1));
    EXPECT_THAT(state().sounds, UnorderedElementsAre("Music4", kNarration));
}

TEST_F(StoryTest, WhileAPageLoadsOldWordsAnswerAndUnmutingWaits) {
    open();
    player->tap(kMute);
    player->wait(3);
    const Point oak = state().text("oak. ")->centre;

    int finger = 0;
    // Three fingers in one frame: the turn starts, the mute is undone and an old word is tapped
    // while the new page is still loading. The narration is absent from the sounds because it
    // waits for that page.
    for (const Point where : {kForward, kMute, oak}) {
        player->host().runtime().fingerDown(++finger, where);
    }
    EXPECT_THAT(state().sounds, ElementsAre("Music3", "OAK"));
    ASSERT_TRUE(awaitNarration());
    expectWordsLitOnCue(page(1));
}

TEST_F(StoryTest, TheReadingGoesOnWhereTheBackgroundBrokeItOff) {
    open();
    // Without the music the narration is the only sound in the mix, as hearsNarrationFrom needs.
    Pellmark::musicVolume = 0;
    ASSERT_TRUE(awaitNarration());
    player->tap(kForward);
    ASSERT_TRUE(awaitNarration());
    player->wait(2);
    const std::vector<int> word = lit();
    ASSERT_THAT(word, ElementsAre(testing::Gt(2)));

    player->background();
    EXPECT_THAT(state().sounds, Not(Contains(kNarration)));
    player->wait(10);
    // Wakes the app directly and runs one frame, so the expected moment is exact: two seconds of
    // reading plus one frame. The ten seconds away add nothing.
    player->host().runtime().setActive(true);
    player->frames(1);
    EXPECT_EQ(lit(), word);
    EXPECT_TRUE(hearsNarrationFrom(page(1).cues[0] + 2000 + 1000 * kFrameSeconds));
}

TEST_F(StoryTest, APageThatLoadsInTheBackgroundIsNotReadThere) {
    open();
    ASSERT_TRUE(awaitNarration());
    player->host().runtime().fingerDown(0, kForward);
    player->background();
    player->wait(10);
    EXPECT_THAT(state().sounds, Not(Contains(kNarration)));

    player->foreground();
    // The pause before the reading counts only time in the foreground; had the ten seconds
    // counted, the voice would start at once.
    player->wait(2.5);
    EXPECT_THAT(state().sounds, Not(Contains(kNarration)));
    ASSERT_TRUE(awaitNarration());
    expectWordsLitOnCue(page(1));
}

TEST_F(StoryTest, LeavingAtAnyPointOfLoadingLeavesNothingBehind) {
    launch();
    const int menuObjects = state().objects;
    const auto expectMenu = [&] {
        ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
        // Five seconds give anything still loading or due time to show itself as a sound or a
        // surviving object.
        player->wait(5);
        EXPECT_THAT(state().sounds, ElementsAre("Menu"));
        EXPECT_EQ(state().objects, menuObjects);
    };

    for (int frames = 0; frames < 4; ++frames) {
        player->tap(Route::kStory);
        ASSERT_TRUE(player->waitUntil([&] { return player->sceneName() == "PageManager"; }));
        player->frames(frames);
        player->scene()->broadcast(Root::DISPOSE);
        player->scene()->bubble(Root::SCENE_LOADED);  // lifts the cover
        player->scene()->bubble(Root::LOAD_STATIC_MENU);
        player->wait(2);
        expectMenu();
    }

    enter();
    ASSERT_TRUE(awaitNarration());
    player->host().runtime().fingerDown(0, kForward);
    player->down(1, kHome);
    EXPECT_THAT(state().sounds, ElementsAre("backward button"));
    expectMenu();
}

// The forward arrow answers from 3 s on, also when a slow device is still loading the first page.
// Here the page is turned in the frame it is built, before anything of it has loaded.
TEST_F(StoryTest, ATurnBeforeTheFirstPageIsInGoesToTheNextPage) {
    launch();
    const Ref<Sound> narration =
        *Sound::fromMp3(kNarration, *assetTree().read("Narration/story narration.mp3"));
    const auto book = gpuStage().add<BookPage>(Story(*parseXml(*assetTree().read(kStoryFile))),
                                               narration, Texture::fromColor(1366, 180, kWhite));
    // No frame has run since the book was built, so page 0 is replaced before its picture and
    // words arrive.
    book->NextPage();
    player->wait(2.6);
    EXPECT_EQ(book->currentPage(), 1);
    EXPECT_TRUE(state().shows("Scene1"));
    EXPECT_FALSE(state().shows("Scene0"));
    EXPECT_TRUE(state().says("memory. "));
    EXPECT_FALSE(state().says("oak. "));
    EXPECT_THAT(state().missingAssets, IsEmpty());
    EXPECT_TRUE(awaitNarration());
    book->Destroy();
    book->removeFromParent(true);
}

TEST_F(StoryTest, PagesWithTooFewCuesAreShownLoggedAndTurned) {
    const std::filesystem::path file = ownAsset(kStoryFile);
    std::string story = contentOf(file);
    // Each round changes the first list of cues that still consists of numbers. The x in the first
    // replacement makes the pattern pass over it, so the second round hits the next page.
    for (const char* cues : {"<CuePoints>0, 300, x<", "<CuePoints><"}) {
        story = std::regex_replace(story, std::regex("<CuePoints>[0-9, ]+<"), cues,
                                   std::regex_constants::format_first_only);
    }
    putFile(file, story);
    launch();
    const LogCapture log;
    enter();

    for (const char* word : {"oak. ", "memory. "}) {
        player->wait(4);
        EXPECT_TRUE(state().says(word));
        EXPECT_THAT(lit(), IsEmpty());
        EXPECT_FALSE(state().plays(kNarration));
        player->tap(kForward);
    }
    EXPECT_TRUE(awaitNarration());
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
}  // namespace qb
