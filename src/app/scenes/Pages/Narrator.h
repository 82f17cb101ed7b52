#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/base/Owner.h"

namespace qb {

/// Reads one page's stretch of the book's recording and knows which word is being spoken.
/// It breaks off when the app goes to the background, and goes on from there on its return.
class Narrator : public Owner {
public:
    explicit Narrator(Ref<Sound> recording);
    ~Narrator() override { channel_.stop(); }

    /// Plays from the first cue to the last, in place of whatever it was reading.
    void read(std::vector<int> cues);
    void stop();

    /// Moves the cue clock on to the present. Call it every frame.
    void advance();

    bool reading() const { return state_ != State::Silent; }

    /// The word whose cue was passed last, while it is reading.
    std::optional<std::size_t> word() const;

private:
    enum class State { Silent, Playing, Interrupted };

    void playFrom(double milliseconds);
    void FocusLost();
    void FocusGained();

    Ref<Sound> recording_;
    SoundChannel channel_;
    State state_ = State::Silent;
    std::vector<int> cues_;
    std::int64_t cueTimer_ = 0;  // milliseconds of the recording
    std::int64_t previousTime_ = 0;
};

}  // namespace qb
