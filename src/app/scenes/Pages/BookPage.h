#pragma once

#include "app/scenes/Pages/Narrator.h"
#include "app/scenes/Pages/ReaderBox.h"
#include "app/scenes/Pages/Story.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"

namespace qb {

/// The open page of the story: its picture and its words, which light up as they are read aloud.
/// It loads the pictures and the words' own recordings page by page.
class BookPage : public Sprite {
public:
    /// Bubbles when the page turned to has loaded and starts to slide in.
    static constexpr EventType<> TRANSITION_FINISHED{"transitionFinished"};

    /// Whether the story is silent. It stays so from one visit to the next.
    static bool muted();

    BookPage(Story story, Ref<Sound> narration, Texture readerPicture);

    /// Changes as soon as a turn begins.
    int currentPage() const { return currentPage_; }

    /// Has the page read aloud after a pause for looking at the picture.
    void Resume();
    void NextPage() { turn(1, {this, &BookPage::TransitionForward}); }
    void PreviousPage() { turn(-1, {this, &BookPage::TransitionBackward}); }

    /// Un-muting reads the page again from its first word.
    void MuteNarration(bool mute);

    /// Also ends every tween and delayed call in the app.
    void Destroy();

private:
    enum class State { Opening, Shown, Turning };

    void turn(int pages, Callback<> transition);
    void Pause();
    void loadPage(Callback<> loaded);
    void LoadWords();
    void BuildInitialScene();
    void TransitionForward();
    void TransitionBackward();
    void slidePageIn(double fromX);
    void AddReaderBox();
    Texture picture() const;

    void BeginNarration();
    void CuePointTimer();
    void PressWord(TextField& word);

    Story story_;
    Narrator narrator_;
    Texture readerPicture_;
    AssetManager assets_;

    State state_ = State::Opening;
    int currentPage_ = 0;
    StoryPage page_;
    bool narrationDue_ = false;   // the pause before the reading is running
    bool narrationLate_ = false;  // it ran out before the first page had loaded

    Ref<Image> oldBackground_;
    Ref<Image> background_;
    Ref<ReaderBox> readerBox_;
};

}  // namespace qb
