#pragma once

#include "platform/display/Sprite.h"

namespace qb {

/// Where the child picks one of the four games or looks at the score tables.
class GameLobby : public Sprite {
public:
    GameLobby();

    void destroyScene() { removeChildren(true); }

private:
    void build();
    void choose(int room);
    void goBack();
    void showScores();

    bool tapped_ = false;  ///< a game has been chosen, and its title is being spoken
};

}  // namespace qb
