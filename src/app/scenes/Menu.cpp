/*
 * Builds the main menu and turns taps into scene requests, pop-ups and parents' pages. A large
 * button speaks its name and, after a short delay, bubbles the request that it carries. canTap is
 * shared by the large and the small buttons, so the first choice shuts out the rest. The small
 * buttons for apps and parents stay hidden until the catalogue has loaded with something in it.
 */
#include "app/scenes/Menu.h"

#include "app/Pellmark.h"
#include "app/Root.h"
#include "app/core/MenuMusic.h"
#include "app/ui/Help.h"
#include "app/utils/Parents/ForParentsScreen.h"
#include "app/utils/Parents/MoreApps.h"
#include "app/utils/Parents/MoreAppsScreen.h"
#include "platform/display/GpuStage.h"
#include "platform/host/Application.h"
#include "platform/tween/TweenEngine.h"

namespace qb {

/// One of the large buttons.
struct Menu::Choice {
    // The pressed picture is found by adding " over" to this name.
    std::string texture;
    Point where;
    // The key that the sound is registered and played under; recording names the asset behind it.
    const char* voice;
    const char* recording;
    EventType<> request;
    // Set for the game lobby, which plays the same menu music, so the tune carries on across the
    // change of scene.
    bool keepsMusic = false;
};

namespace {

constexpr double kRequestDelay = 0.3;

}  // namespace

Menu::Menu() {
    addEventListener(Settings::HIDE_SETTINGS, this, &Menu::HideSettings);
    moreApps().Setup({this, &Menu::MoreAppsLoaded}, "en");
    MenuMusic::play();
    Pellmark::playedOnce = false;

    add<Image>(Root::assets().getTexture("BG"));
    place<Image>({195, 60}, Root::assets().getTexture("BG_logo"));
    addChoice({"Story", {550, 30}, "Story", "storyButton", Root::LOAD_STORY});
    addChoice({"Games", {850, 30}, "Game", "gameButton", Root::LOAD_GAMELOBBY, true});
    addChoice({"Coloring", {550, 350}, "Coloring", "colorButton", Root::LOAD_COLORING});
    addChoice({"Trailer", {850, 333}, "Trailer", "trailerButton", Root::LOAD_VIDEO});

    Parents = addSmallButton("Parents", {1000, 650}, &Menu::showParents);
    Apps = addSmallButton("Apps", {550, 650}, &Menu::showMoreApps);
    Options = addSmallButton("Options", {775, 650}, &Menu::HideSettings);
    // Shown again by MoreAppsLoaded(), if the catalogue lists an app.
    Parents->setShown(false);
    Apps->setShown(false);

    settingsPopUp = add<Settings>();
    // Half of the space left over goes on each side: on a stage 1000 wide, a box of 400 would
    // start at 300.
    settingsPopUp->x = (Pellmark::STAGE_WIDTH - settingsPopUp->width()) / 2;
    settingsPopUp->y = (Pellmark::STAGE_HEIGHT - settingsPopUp->height()) / 2;
    settingsPopUp->setShown(false);

    application().addEventListener(Application::ACTIVATE, this, &Menu::FocusGained);
}

// The listener keeps its own copy of the choice, because the constructor passes temporaries that
// are gone by the time of a tap.
void Menu::addChoice(const Choice& choice) {
    const AssetManager& assets = Root::assets();
    sounds().addSound(choice.voice, assets.getSound(choice.recording));
    place<Button>(choice.where, assets.getTexture(choice.texture),
                  assets.getTexture(choice.texture + " over"))
        ->addEventListener(TouchEvent::BEGAN, this, [this, choice] { choose(choice); });
}

Ref<Button> Menu::addSmallButton(const char* texture, Point where, void (Menu::*action)()) {
    auto button = place<Button>(where, Root::assets().getTexture(texture));
    button->addEventListener(Button::TRIGGERED, this, [this, action] {
        // Tested at the tap and not when the button is made, so a large button's choice also
        // silences the small ones.
        if (canTap) (this->*action)();
    });
    return button;
}

void Menu::choose(const Choice& choice) {
    if (!canTap) return;
    // Not set back anywhere in this class: a menu accepts one choice, and the scene change is
    // expected to follow.
    canTap = false;
    if (!choice.keepsMusic) MenuMusic::stop();
    sounds().playSound(choice.voice, Pellmark::voiceVolume);
    // Gives the spoken name a moment to start before the scene is requested. The request is
    // copied, as the call runs after this method has returned.
    tweens().delayedCall(kRequestDelay, this,
                         [this, request = choice.request] { bubble(request); });
}

void Menu::MoreAppsLoaded() {
    // Without a loaded, non-empty catalogue both buttons stay as they are, and the parents' button
    // is held back along with the apps.
    if (!moreApps().moreAppsLoaded() || moreApps().apps().empty()) return;
    Apps->setShown(true);
    Parents->setShown(true);
}

void Menu::showMoreApps() {
    MoreAppsScreen::Show();
}

void Menu::showParents() {
    ForParentsScreen::Show({.enableButtons = {this, &Menu::enableButtons},
                            .showHelpPage = {this, &Menu::showHelpPage}});
}

// Toggles the settings in spite of its name: the Options button opens them through it, and the
// HIDE_SETTINGS event closes them.
void Menu::HideSettings() {
    const bool opens = !settingsPopUp->visible;
    settingsPopUp->setShown(opens);
    // Options is blocked as well while the settings are open, so closing them is left to the
    // event. The large buttons are not touched here.
    Apps->touchable = Options->touchable = Parents->touchable = !opens;
    // Applies the current music volume, which may have been changed while the settings were open.
    sounds().setVolume(MenuMusic::kName, Pellmark::musicVolume);
}

// Makes the menu as a whole touchable again; canTap and the small buttons' own settings are left
// alone.
void Menu::enableButtons() {
    bringToFront();
    touchable = true;
}

void Menu::showHelpPage() {
    add<Help>(Root::assets().getTexture("Credits"), Root::assets().getTexture("Help"));
}

void Menu::FocusGained() {
    // The entry class has just restarted the stage, under a page that had stopped it.
    if (!gpuStage().layerVisible) gpuStage().stop();
}

}  // namespace qb
