#pragma once

#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/Signal.h"

namespace qb {

/// Shows one game's score table, with a tab for each game.
class TableView : public Sprite {
public:
    TableView(const std::string& game, bool offersRetry);

    Signal<> back;
    Signal<> retry;

    /// Points out a new entry.
    void mark(int index);

private:
    void addButton(const std::string& picture, double offset, const Signal<>& signal);
    void show(const std::string& game);

    Ref<Sprite> tabs_;
    Ref<Sprite> rows_;
};

}  // namespace qb
