/*
 * Holds the scores in memory between a load in the constructor and an explicit save(). Callers ask
 * placeFor() for an index, pass it to insert() and then call save(), as insert() alone stores
 * nothing.
 */
#include "app/ui/HighScore/ScoreTable.h"

#include <algorithm>

#include "platform/storage/PersistentObject.h"

namespace qb {
namespace {

std::string scoreField(int index) {
    return "highScore" + std::to_string(index + 1);
}

std::string nameField(int index) {
    return "name" + std::to_string(index + 1);
}

}  // namespace

ScoreTable::ScoreTable(const std::string& gameKey) : gameHS_(PersistentObject::open(gameKey)) {
    checkSavedData();
}

void ScoreTable::checkSavedData() {
    for (int i = 0; i < kSlots; ++i) {
        if (const int score = gameHS_.getInt(scoreField(i)).value_or(0); score != 0) {
            scoresArray_[i] = {score, gameHS_.getText(nameField(i)).value_or("")};
        } else {
            write(i);
        }
    }
}

std::optional<int> ScoreTable::placeFor(int score) const {
    // With 50, 40, 40, 0, 0 a new 40 gets index 3, the first slot with a lower score. A score of 0
    // or less skips the loop.
    for (int i = 0; i < kSlots && score > 0; ++i) {
        if (scoresArray_[i].score < score) return i;
    }
    return std::nullopt;
}

void ScoreTable::insert(int index, Entry entry) {
    // The shift leaves a moved-from entry at the index, which the next line fills.
    std::shift_right(scoresArray_.begin() + index, scoresArray_.end(), 1);
    scoresArray_.at(index) = std::move(entry);
}

void ScoreTable::save() {
    for (int i = 0; i < kSlots; ++i) write(i);
    gameHS_.flush();
}

void ScoreTable::write(int index) {
    gameHS_.set(scoreField(index), scoresArray_[index].score);
    gameHS_.set(nameField(index), scoresArray_[index].name);
}

}  // namespace qb
