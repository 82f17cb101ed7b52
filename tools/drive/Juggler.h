#pragma once

#include <functional>
#include <vector>

#include "app/games/SquirrelBounce/BouncingNut.h"
#include "app/games/SquirrelBounce/NutBackPack.h"
#include "drive/Player.h"

namespace qb {

/// Plays the bounce game with one finger, for tests and benchmarks.
class Juggler {
public:
    explicit Juggler(Player& player) : player_(player) {}

    /// In the order of their throws.
    std::vector<Ref<BouncingNut>> nuts() const { return onField<BouncingNut>(); }
    NutBackPack& backpack() const { return *onField<NutBackPack>().at(0); }

    /// Keeps the backpack under the lowest nut until the condition holds, and lifts the finger.
    bool playUntil(const std::function<bool()>& condition, double seconds) {
        constexpr int kFinger = 1;
        constexpr double kFingerY = 620;
        constexpr double kBagX = 990;
        player_.down(kFinger, {backpack().x, kFingerY});
        bool met = condition();
        for (int frame = 0; !met && frame < seconds * 60; ++frame) {
            Point lowest{backpack().x, 0};
            for (const auto& nut : nuts()) {
                if (nut->y > lowest.y && nut->x < kBagX) lowest = nut->position();
            }
            player_.move(kFinger, {lowest.x + 20, kFingerY});
            met = condition();
        }
        player_.up(kFinger);
        return met;
    }

    template <class T>
    std::vector<Ref<T>> onField() const {
        std::vector<Ref<T>> found;
        for (const auto& child : player_.scene()->childAt(0)->asSprite()->children()) {
            if (auto object = std::dynamic_pointer_cast<T>(child)) found.push_back(object);
        }
        return found;
    }

private:
    Player& player_;
};

}  // namespace qb
