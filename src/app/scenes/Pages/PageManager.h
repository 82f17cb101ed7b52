#pragma once

#include "app/scenes/Pages/BookPage.h"
#include "platform/display/Button.h"

namespace qb {

/// The story scene: the open page, the arrows that turn it, Home, the mute toggle and the music.
class PageManager : public Sprite {
public:
    PageManager();

private:
    void BuildScene();
    void addControls();
    void DisposeScene();

    void GoToNextPage();
    void GoToPreviousPage();
    void followTurn();
    void TransitionFinished();
    void showArrowsOfPage();

    void Mute();
    void showMuteState();
    /// Starts the open page's music afresh, or only stops it while the story is muted.
    void PlayMusic();
    void ToMenu();

    AssetManager assets_;
    SoundChannel musicChannel_;
    Ref<BookPage> bookPage_;
    Ref<Button> backBtn_;
    Ref<Button> forwardBtn_;
    Ref<Button> muteBtn_;
    Ref<Button> unmuteBtn_;
};

}  // namespace qb
