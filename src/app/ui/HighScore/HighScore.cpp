/*
 * Steps through the end of a game by swapping one child view for the next and listening to its
 * signals. The place of the new score is worked out once, at construction, and decides whether a
 * name is asked for. Scores reach storage through `showTable`, which every route to the tables
 * passes. Retry and home are only announced by event.
 */
#include "app/ui/HighScore/HighScore.h"

#include "app/Pellmark.h"
#include "app/Quillbury.h"
#include "app/ui/HighScore/NameEntry.h"
#include "app/ui/HighScore/ResultView.h"
#include "app/ui/HighScore/TableView.h"
#include "platform/audio/SoundManager.h"
#include "platform/storage/PersistentObject.h"

namespace qb {

// The members must stay declared in this order: the table is built from `game_`, and the place is
// looked up in the finished table.
HighScore::HighScore(std::string game, int currentScore, bool justDisplay)
    : game_(std::move(game)),
      finalScore_(currentScore),
      skipScoring_(justDisplay),
      table_(game_),
      newScoreIndex_(table_.placeFor(currentScore)) {
    if (skipScoring_) {
        showTable(std::nullopt);
    } else {
        showResult();
    }
}

void HighScore::destroy() {
    removeChildren(true);
    removeFromParent(true);
}

void HighScore::showResult() {
    const auto result = add<ResultView>(finalScore_, newScoreIndex_.has_value());
    result->home.add(this, &HighScore::goBack);
    result->retry.add(this, &HighScore::retry);
    result->next.add(this, &HighScore::leaveResult);
}

void HighScore::leaveResult() {
    sounds().playSound("forwardButton", Pellmark::soundVolume);
    // A score without a place goes straight to the tables, with no row marked.
    if (!newScoreIndex_) return showTable(std::nullopt);
    removeChildren(true);
    add<NameEntry>(Pellmark::lastNameEntered)->entered.add(this, &HighScore::enter);
}

void HighScore::enter(const std::string& name) {
    sounds().playSound("forwardButton", Pellmark::soundVolume);
    Pellmark::lastNameEntered = name;
    PersistentObject& settings = Quillbury::savedVariablesObject();
    settings.set("lastNameEntered", name);
    settings.flush();

    // The place has a value here, because `leaveResult` offers the name entry only when it does.
    // The insertion precedes `showTable`, so that the new row is saved.
    table_.insert(*newScoreIndex_, {finalScore_, name});
    showTable(newScoreIndex_);
}

void HighScore::showTable(std::optional<int> markedIndex) {
    // Saved before the view is built, as the view is given the game's name and not this table.
    table_.save();
    removeChildren(true);
    const auto view = add<TableView>(game_, !skipScoring_);
    if (markedIndex) view->mark(*markedIndex);
    view->back.add(this, &HighScore::goBack);
    view->retry.add(this, &HighScore::retry);
}

void HighScore::retry() {
    sounds().playSound("forwardButton", Pellmark::soundVolume);
    bubble(RESTART_GAME);
}

void HighScore::goBack() {
    sounds().playSound("backwardButton", Pellmark::soundVolume);
    // Opened just for display, the screen removes itself; after a game it stays, and leaves the
    // move to whoever hears the event.
    if (skipScoring_) {
        destroy();
    } else {
        bubble(GO_HOME);
    }
}

}  // namespace qb
