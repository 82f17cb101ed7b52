#pragma once

#include <stdexcept>
#include <string>

#include "app/utils/Parents/Captcha.h"
#include "drive/Route.h"

/// Ways through the gate and the pages behind it.
namespace qb::Route::Parents {

inline constexpr Point kPageClose{1155, 40};
inline constexpr Point kHelpSpot{440, 700};  ///< on the parents' page, before it is scrolled
inline constexpr Point kHelpClose{1160, 58};

/// From a point on the gate's picture to the design stage; throws unless the gate is up.
inline Point onGate(const Player& player, Point point) {
    const State now = player.state();
    if (!now.shows("captcha")) throw std::runtime_error("The gate is not up");
    return now.image("captcha")->centre - Point{383, 205} + point;
}

inline void focusGate(Player& player) {
    player.tap(onGate(player, {396, 275}));
}

inline void closeGate(Player& player) {
    player.tap(onGate(player, {716, 47}));
}

inline void answerGate(Player& player, const std::string& year) {
    focusGate(player);
    player.type(year);
    player.tap(onGate(player, {397, 367}));
}

inline std::string yearAged(int age) {
    return std::to_string(Captcha::currentYear() - age);
}

inline void passGate(Player& player) {
    answerGate(player, yearAged(40));
}

}  // namespace qb::Route::Parents
