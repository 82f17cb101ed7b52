/*
 * Shows four game doors with a back and a score button, and reports the child's choice to the
 * scenes above by bubbling events. The constructor registers the spoken titles and starts the menu
 * music; the buttons are built once the lobby is on the stage. Choosing a door speaks its title,
 * stops the music and requests the room a second later.
 */
#include "app/scenes/GameLobby.h"

#include <array>

#include "app/Pellmark.h"
#include "app/Root.h"
#include "app/core/MenuMusic.h"
#include "app/ui/HighScore/HighScore.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/Button.h"
#include "platform/host/Application.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

struct Door {
    std::string picture;
    Point position;
    // Serves as the sound's key, and with "_TITLE" added as the name of its recording: "GONE_NUTS"
    // plays "GONE_NUTS_TITLE".
    std::string voice;
};

// In the order of their room numbers.
const std::array<Door, 4> kDoors{{
    {"WhackaRat", {500, 25}, "WHACK_RAT"},
    {"AcornScramble", {845, 25}, "ACORN_SCRAMBLE"},
    {"SquirrelBounce", {500, 350}, "SQUIRREL_BOUNCE"},
    {"GoneNuts", {845, 350}, "GONE_NUTS"},
}};

constexpr Point kLogoAt{195, 60};
constexpr Point kBackAt{250, 600};
constexpr Point kScoresAt{380, 600};

}  // namespace

GameLobby::GameLobby() {
    application().autoOrients = true;
    for (const Door& door : kDoors) {
        sounds().addSound(door.voice, Root::assets().getSound(door.voice + "_TITLE"));
    }
    MenuMusic::play();
    Pellmark::playedOnce = true;
    // build() ends by bubbling SCENE_LOADED, which needs parents to travel through, so it waits
    // until the lobby has been added.
    addEventListener(Event::ADDED_TO_STAGE, this, &GameLobby::build);
}

void GameLobby::build() {
    const AssetManager& assets = Root::assets();
    const auto button = [&](Point where, const std::string& up, const std::string& down) {
        return place<Button>(where, assets.getTexture(up), assets.getTexture(down));
    };
    add<Image>(assets.getTexture("BG"));
    place<Image>(kLogoAt, assets.getTexture("BG_logo"));
    button(kBackAt, "Back_01", "Back_02")
        ->addEventListener(Button::TRIGGERED, this, &GameLobby::goBack);
    button(kScoresAt, "Score_Icon", "Score_Icon_Over")
        ->addEventListener(Button::TRIGGERED, this, &GameLobby::showScores);
    // The index is the room number that LOAD_ROOM carries, so reordering kDoors would open the
    // wrong games.
    for (int room = 0; room < std::ssize(kDoors); ++room) {
        const Door& door = kDoors[room];
        // Doors react to the touch-down, while the two small buttons wait for TRIGGERED.
        button(door.position, door.picture, door.picture + " over")
            ->addEventListener(TouchEvent::BEGAN, this, [this, room] { choose(room); });
    }
    bubble(Root::SCENE_LOADED);
}

void GameLobby::choose(int room) {
    // Drops further taps during the second in which the title is spoken; otherwise two rooms could
    // be requested.
    if (tapped_) return;
    tapped_ = true;
    sounds().playSound(kDoors[room].voice, Pellmark::voiceVolume);
    // The delay gives the title time to be heard before the room is loaded.
    tweens().delayedCall(1, this, [this, room] {
        bubble(Root::LOAD_ROOM, room);
        tapped_ = false;
    });
    MenuMusic::stop();
}

void GameLobby::goBack() {
    tapped_ = false;
    bubble(Root::LOAD_MENU);
    sounds().playSound("backwardButton", Pellmark::soundVolume);
}

void GameLobby::showScores() {
    sounds().playSound("click", Pellmark::soundVolume);
    // The score tables open on this game, whichever door was touched before.
    add<HighScore>("AcornScramble", 0, true);
}

}  // namespace qb
