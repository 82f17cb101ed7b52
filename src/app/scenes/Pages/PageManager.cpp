/*
 * Sets up the story scene and keeps arrows, music and mute buttons in step with the open page. The
 * constructor queues the shared assets, and BuildScene creates the page and controls once they are
 * in. An arrow press starts the page's turn, then followTurn hides the arrows and changes the
 * music; TransitionFinished brings the arrows back. Muting goes through BookPage's shared flag,
 * which the music and the buttons then read. DisposeScene takes everything down.
 */
#include "app/scenes/Pages/PageManager.h"

#include <array>

#include "app/Pellmark.h"
#include "app/Root.h"
#include "platform/audio/SoundManager.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr Point kBackArrow{153, 62};
constexpr double kBackArrowRotation = -1;
constexpr Point kForwardArrow{1100, 0};
constexpr Point kHome{173, 630};
constexpr Point kMute{1080, 640};

constexpr double kArrowDelay = 3;
constexpr double kFirstArrowFade = 1;
constexpr double kArrowFade = 0.5;

// The number of each page's music.
constexpr std::array<int, Story::kLastPage + 1> kPageMusic{4, 3, 1, 2, 1, 3, 2, 4, 3, 2, 4,
                                                           2, 4, 3, 4, 2, 3, 1, 2, 1, 4, 1};
constexpr int kMusicLoops = 9;

}  // namespace

PageManager::PageManager() : assets_({.mipmaps = Pellmark::mipmapsEnabled}) {
    addEventListener(Root::DISPOSE, this, &PageManager::DisposeScene);
    addEventListener(BookPage::TRANSITION_FINISHED, this, &PageManager::TransitionFinished);
    for (const char* folder : {"textures/Pages/NavObjects", "Narration", "audio/PageMusic"}) {
        assets_.enqueue(folder);
    }
    assets_.loadQueue(this, &PageManager::BuildScene);
}

void PageManager::BuildScene() {
    bookPage_ = add<BookPage>(Story(assets_.getXml("page_strings")),
                              assets_.getSound("story narration"), assets_.getTexture("Textbox"));
    addControls();
    tweens().to(forwardBtn_, kFirstArrowFade, {.alpha = 1}).delay(kArrowDelay);
    // The arrow answers touches from the moment its fade begins, three seconds in. The page may
    // still be loading then, which BookPage allows for.
    tweens().delayedCall(kArrowDelay, this, [this] { forwardBtn_->touchable = true; });
    bookPage_->Resume();
    PlayMusic();
}

void PageManager::addControls() {
    const auto addButton = [this](Point where, auto pressed, Texture up, Texture down = {}) {
        auto button = place<Button>(where, std::move(up), std::move(down));
        button->addEventListener(TouchEvent::BEGAN, this, pressed);
        return button;
    };
    const Texture arrow = assets_.getTexture("ArrowIMG");
    const Texture sounding = assets_.getTexture("mute");
    const Texture silent = assets_.getTexture("mute_off");

    backBtn_ = addButton(kBackArrow, &PageManager::GoToPreviousPage, arrow);
    forwardBtn_ = addButton(kForwardArrow, &PageManager::GoToNextPage, arrow);
    addButton(kHome, &PageManager::ToMenu, assets_.getTexture("Home"));
    // Two buttons share one spot and one handler, with their pictures swapped; showMuteState
    // leaves just one visible.
    unmuteBtn_ = addButton(kMute, &PageManager::Mute, silent, sounding);
    muteBtn_ = addButton(kMute, &PageManager::Mute, sounding, silent);

    backBtn_->rotation = kBackArrowRotation;
    backBtn_->alpha = forwardBtn_->alpha = 0;
    forwardBtn_->touchable = false;
    showArrowsOfPage();
    showMuteState();
}

void PageManager::DisposeScene() {
    // The scene may be left before its assets are in, when there is no page yet. Otherwise the
    // page goes first, as it ends the running tweens and uses sounds that assets_ provides.
    if (bookPage_) bookPage_->Destroy();
    musicChannel_.stop();
    assets_.dispose();
    removeChildren(true);
}

void PageManager::GoToNextPage() {
    // The turn must come before followTurn: it changes the page number at once, and the music and
    // arrows are chosen by that number.
    bookPage_->NextPage();
    followTurn();
}

void PageManager::GoToPreviousPage() {
    bookPage_->PreviousPage();
    followTurn();
}

void PageManager::followTurn() {
    for (const auto& arrow : {backBtn_, forwardBtn_}) {
        tweens().to(arrow, kArrowFade, {.alpha = 0});
        // A faded arrow could still be pressed, so touch is switched off at once and a second turn
        // can't start during this one.
        arrow->touchable = false;
    }
    PlayMusic();
    showArrowsOfPage();
}

void PageManager::TransitionFinished() {
    for (const auto& arrow : {backBtn_, forwardBtn_}) {
        // Both arrows regain their alpha, even at either end of the book, where visible keeps the
        // unneeded one hidden.
        tweens().to(arrow, kArrowFade, {.alpha = 1}).delay(kArrowDelay);
    }
    // Touch returns after 3.5 seconds, when the fade is complete.
    tweens().delayedCall(kArrowDelay + kArrowFade, this,
                         [this] { backBtn_->touchable = forwardBtn_->touchable = true; });
}

void PageManager::showArrowsOfPage() {
    // Page 0 has nothing before it and page 21 nothing after it, which keeps the page number
    // within the music table.
    backBtn_->visible = bookPage_->currentPage() > 0;
    forwardBtn_->visible = bookPage_->currentPage() < Story::kLastPage;
}

void PageManager::Mute() {
    // Flip the flag first; the two calls below act on its new value.
    bookPage_->MuteNarration(!BookPage::muted());
    PlayMusic();
    showMuteState();
}

void PageManager::showMuteState() {
    muteBtn_->visible = !BookPage::muted();
    unmuteBtn_->visible = BookPage::muted();
}

void PageManager::PlayMusic() {
    // Stopping comes before the muted check, so muting silences music that is already playing.
    musicChannel_.stop();
    if (BookPage::muted()) return;
    // Page 0 has the number 4 and so plays "Music4". A page outside the table would make at()
    // throw.
    const std::string name = "Music" + std::to_string(kPageMusic.at(bookPage_->currentPage()));
    musicChannel_ = assets_.getSound(name)->play(0, kMusicLoops, Pellmark::musicVolume);
}

void PageManager::ToMenu() {
    sounds().playSound("backwardButton", Pellmark::soundVolume);
    bubble(Root::LOAD_STATIC_MENU);
}

}  // namespace qb
