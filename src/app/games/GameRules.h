#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/Touch.h"
#include "platform/geom/Point.h"

namespace qb {

/// The first three follow the player's settings; the last two are fixed.
enum class Volume { Music, Voice, Effects, Full, Quiet };

/// A recording of the game's own assets, and the name that it is played by.
struct GameSound {
    std::string name;
    std::string recording;
    Volume volume = Volume::Effects;
    int loops = 0;

    void play() const;
};

/// Seconds after Play or Retry. The count sound starts with the countdown.
struct StartTimes {
    double countdown = 0;
    std::optional<double> play;  ///< when left out, as the countdown ends
};

struct BackButtonRules {
    Point position;
    EventType<TouchEvent> actsOn = TouchEvent::BEGAN;
    bool lobbyStyle = false;  ///< the lobby's Back button in place of the small house
};

/// `Blocking` also keeps every touch from the play field while the game is paused.
enum class Pausing { None, Open, Blocking };

struct EndRules {
    /// The match-three game lets its last moves run out.
    bool killsTweens = true;
    double dropAfter = 0;  ///< seconds after the end began
    double scoreScreenAfter = 0;

    std::string picture;
    std::optional<double> left;  ///< centred when left out
    double fromY = -200;
    double toY = 400;
    bool yIsCentre = false;  ///< otherwise the top edge
    GameSound sound;

    std::string particle = "ACORN";
    /// From the picture's centre and over it; otherwise from its bottom centre and behind it.
    bool burstsFromCentre = false;
    bool showsFinalScore = true;
};

/// All in which the frames of the four games differ.
struct GameRules {
    struct Intro {
        std::string picture;
        std::string voice;
    };

    std::string key;  ///< names the score table
    Intro comic;
    std::vector<std::string> assets;  ///< folders and files; the score screen's music is added

    std::string countdownWord;
    StartTimes firstStart;
    StartTimes retry;

    GameSound instructions;
    GameSound count;
    GameSound music;
    std::vector<GameSound> sounds;  ///< the rest, which the game plays by name itself

    Pausing pausing = Pausing::None;
    BackButtonRules back;
    EndRules end;
};

}  // namespace qb
