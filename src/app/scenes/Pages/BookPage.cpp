/*
 * Loads, shows and turns story pages, and keeps the narration in step with them. A turn silences
 * the narrator, copies the current picture to the rear image and queues the new page's files; when
 * they are in, the new picture slides over the old one. AddReaderBox then marks the page as shown
 * and Resume starts the pause before reading. Each frame, CuePointTimer moves the narrator on and
 * lights the word it has reached. state_ decides whether reading may begin, and the muted flag is
 * shared beyond any one page object.
 */
#include "app/scenes/Pages/BookPage.h"

#include <utility>

#include "app/Pellmark.h"
#include "app/Root.h"
#include "platform/base/PerRun.h"
#include "platform/display/GpuStage.h"
#include "platform/host/Application.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kNarrationDelay = 3;
constexpr double kSlideSeconds = 1.5;
constexpr double kSlideStartRight = 1500;

struct StorySound {
    bool muted = false;
};

}  // namespace

bool BookPage::muted() {
    return perRun<StorySound>().muted;
}

BookPage::BookPage(Story story, Ref<Sound> narration, Texture readerPicture)
    : story_(std::move(story)),
      narrator_(std::move(narration)),
      readerPicture_(std::move(readerPicture)),
      assets_({.mipmaps = Pellmark::mipmapsEnabled}),
      oldBackground_(add<Image>()),
      background_(add<Image>()) {
    addEventListener(EnterFrameEvent::ENTER_FRAME, this, &BookPage::CuePointTimer);
    loadPage({this, &BookPage::BuildInitialScene});
}

void BookPage::Resume() {
    narrationDue_ = true;
    tweens().delayedCall(kNarrationDelay, this, &BookPage::BeginNarration);

    // A load may end in the background; what it has set going must wait with everything else.
    if (!application().active()) tweens().pauseAll();
}

void BookPage::MuteNarration(bool mute) {
    perRun<StorySound>().muted = mute;
    // Without a fresh pause, reading restarts at once if the page is shown. During a turn
    // BeginNarration does nothing, and the Resume that follows the load starts it instead.
    if (!mute) return BeginNarration();
    narrator_.stop();
    if (readerBox_) readerBox_->light(std::nullopt);
}

void BookPage::Destroy() {
    // Stop what could still act on the page before its assets and children go.
    tweens().killAll();
    gpuStage().clock().purge();
    assets_.dispose();
    narrator_.stop();
    removeChildren(true);
}

void BookPage::turn(int pages, Callback<> transition) {
    Pause();
    if (readerBox_) readerBox_->FadeInOutText(false);  // none while the first page still loads
    currentPage_ += pages;
    // Keep the outgoing picture behind the new one, or the slide would uncover an empty stage.
    oldBackground_->texture = background_->texture;
    loadPage(std::move(transition));
}

void BookPage::Pause() {
    state_ = State::Turning;
    narrator_.stop();
}

void BookPage::loadPage(Callback<> loaded) {
    // currentPage_ must already be the new page here, since the picture folder, the words and
    // later the scene texture are all chosen by it.
    assets_.enqueue("textures/Pages/Page" + std::to_string(currentPage_));
    LoadWords();
    assets_.loadQueue(std::move(loaded));
}

void BookPage::LoadWords() {
    page_ = story_.page(currentPage_);
    for (const std::string& word : page_.words) {
        assets_.enqueue("audio/IndividualWords/" + clipKey(word) + ".mp3");
    }
}

void BookPage::BuildInitialScene() {
    // The arrow may be touched before a slow first page is in: then the page turned to follows.
    const bool turned = state_ != State::Opening;
    if (!turned) background_->texture = picture();
    bubble(Root::SCENE_LOADED);
    if (turned) return;
    AddReaderBox();
    // The pause may have run out while the files were loading. The reading missed then is made up
    // for now.
    if (narrationLate_) BeginNarration();
}

void BookPage::TransitionForward() {
    slidePageIn(kSlideStartRight);
}

void BookPage::TransitionBackward() {
    // The new picture starts just off the left edge: one 1280 wide starts at x -1280.
    slidePageIn(-picture().width());
}

void BookPage::slidePageIn(double fromX) {
    background_->texture = picture();
    background_->x = fromX;
    tweens().to(background_, kSlideSeconds, {.x = 0}).onComplete(this, [this] {
        oldBackground_->texture = {};  // hidden now, so not worth drawing
    });
    AddReaderBox();
    bubble(TRANSITION_FINISHED);
    Resume();
}

void BookPage::AddReaderBox() {
    // The old box is replaced whole, as its words and signal belong to the page before.
    removeChild(readerBox_, true);
    readerBox_ = add<ReaderBox>(readerPicture_, page_.words, story_.wordFormat());
    readerBox_->wordPressed.add(this, &BookPage::PressWord);
    readerBox_->FadeInOutText(true);
    state_ = State::Shown;
}

Texture BookPage::picture() const {
    return assets_.getTexture("Scene" + std::to_string(currentPage_));
}

void BookPage::BeginNarration() {
    narrationDue_ = false;
    // Only a page still opening is remembered as late. A page being turned calls Resume itself
    // once it has loaded, so it needs no note.
    narrationLate_ = state_ == State::Opening;
    if (state_ == State::Shown && !muted()) narrator_.read(page_.cues);
}

void BookPage::CuePointTimer() {
    if (!narrator_.reading()) return;
    narrator_.advance();
    // The box exists whenever the narrator is reading, because reading begins only in the Shown
    // state that AddReaderBox sets.
    readerBox_->light(narrator_.word());
}

void BookPage::PressWord(TextField& word) {
    // Touches are ignored during the reading and the pause before it, so that a word's clip
    // doesn't talk over the narrator. A muted story has no reading to disturb, and its words
    // respond at any time.
    if (!muted() && (narrationDue_ || narrator_.reading())) return;
    const std::string key = clipKey(word.text());
    // A word without a recording still flashes.
    if (assets_.hasSound(key)) assets_.getSound(key)->play();
    ReaderBox::flash(word);
}

}  // namespace qb
