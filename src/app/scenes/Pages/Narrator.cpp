/*
 * Plays a stretch of one long recording and follows it with a clock of its own, built from the
 * time between calls to advance. word compares that clock with the cues, and the last cue ends the
 * reading.
 */
#include "app/scenes/Pages/Narrator.h"

#include <algorithm>
#include <utility>

#include "platform/base/FrameClock.h"
#include "platform/host/Application.h"

namespace qb {

Narrator::Narrator(Ref<Sound> recording) : recording_(std::move(recording)) {
    application().addEventListener(Application::DEACTIVATE, this, &Narrator::FocusLost);
    application().addEventListener(Application::ACTIVATE, this, &Narrator::FocusGained);
}

void Narrator::read(std::vector<int> cues) {
    stop();
    cues_ = std::move(cues);
    if (cues_.empty()) return;
    // Cues count from the start of the whole recording, so the clock starts at the first cue
    // rather than at zero.
    cueTimer_ = cues_.front();
    playFrom(cues_.front());
}

void Narrator::stop() {
    // Silent also cancels an interrupted reading, so FocusGained won't revive it.
    channel_.stop();
    state_ = State::Silent;
}

void Narrator::advance() {
    if (state_ != State::Playing) return;
    const std::int64_t now = getTimer();
    cueTimer_ += now - std::exchange(previousTime_, now);
    if (cueTimer_ >= cues_.back()) stop();
}

std::optional<std::size_t> Narrator::word() const {
    // With cues 1000, 1400 and 2000 and the clock at 1500, two are passed and the word is index 1.
    const auto passed = std::ranges::count_if(cues_, [&](int cue) { return cueTimer_ > cue; });
    if (!reading() || passed == 0) return std::nullopt;
    return passed - 1;
}

void Narrator::playFrom(double milliseconds) {
    // Restarting the measure here keeps time spent in the background off the cue clock.
    previousTime_ = getTimer();
    channel_ = recording_->play(milliseconds);
    state_ = State::Playing;
}

void Narrator::FocusLost() {
    if (state_ != State::Playing) return;
    channel_.stop();
    state_ = State::Interrupted;
}

void Narrator::FocusGained() {
    if (state_ == State::Interrupted) playFrom(channel_.position());
}

}  // namespace qb
