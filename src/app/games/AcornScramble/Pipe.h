#pragma once

#include <array>

#include "app/games/AcornScramble/Rat.h"
#include "app/games/AcornScramble/StreetWorld.h"
#include "platform/tween/Tween.h"

namespace qb::slingshot {

/// All in which the three pipes differ.
struct PipeRules {
    struct Piece {
        const char* picture;
        Point at;
    };

    Target target;
    Piece back;
    Piece front;
    const char* freeRat;
    const char* caughtRat;
    Point ratAt;
    Point starsAt;
    double pointAfter;  ///< seconds, while the acorn rattles down
    int bonusAcorns;
    const char* sound;
};

inline constexpr std::array<PipeRules, 3> kPipes{{
    {.target = kTopTarget,
     .back = {"PIPE_UL_01", {1080, 220}},
     .front = {"PIPE_OL_01", {1085, 220}},
     .freeRat = "TopFreeRat_",
     .caughtRat = "TopCaughtRat_",
     .ratAt = {1033, 198},
     .starsAt = {1080, 240},
     .pointAfter = 0.75,
     .bonusAcorns = 2,
     .sound = "pipeTop"},
    {.target = kMiddleTarget,
     .back = {"PIPE_UL_02", {1060, 340}},
     .front = {"PIPE_OL_02", {1065, 340}},
     .freeRat = "TopFreeRat_",
     .caughtRat = "TopCaughtRat_",
     .ratAt = {1025, 327},
     .starsAt = {1070, 350},
     .pointAfter = 0.5,
     .bonusAcorns = 1,
     .sound = "pipeMid"},
    {.target = kBottomTarget,
     .back = {"PIPE_UL_03", {1050, 480}},
     .front = {"PIPE_OL_03", {1060, 480}},
     .freeRat = "FreeRat_",
     .caughtRat = "CaughtRat_",
     .ratAt = {1000, 465},
     .starsAt = {1070, 520},
     .pointAfter = 0.25,
     .bonusAcorns = 0,
     .sound = "pipeBot"},
}};

/// A pipe's mouth, in two halves so that its rat and the acorns go between them.
struct Pipe : Owner {
    Pipe(const PipeRules& rules, const Clips& clips);

    /// Squeezes and stretches, as if swallowing.
    void gulp();

    const PipeRules& rules;
    Ref<Image> back;
    Ref<Rat> rat;
    Ref<Image> front;

private:
    void TweenPop();
    void TweenBack();
    Tween& stretchTo(double scale) const;
};

}  // namespace qb::slingshot
