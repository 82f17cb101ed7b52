#pragma once

#include <vector>

#include "bake/base/Process.h"

namespace bake {

// How loud each kind of sound is made, in dB below full scale.
inline constexpr double kSpeechLevel = -18;
inline constexpr double kEffectLevel = -21;
inline constexpr double kMusicLevel = -23;

/// Stereo at 44.1 kHz, left and right by turns. Times are in seconds.
struct Sound {
    static constexpr int kRate = 44100;

    /// The index of the left sample at a time.
    static size_t indexAt(double time);
    double seconds() const { return static_cast<double>(samples.size()) / 2 / kRate; }

    /// Grows to hold `other` if it must.
    void mix(const Sound& other, double at);

    /// Cuts off what is outside the two times, or adds silence to reach the second.
    void keep(double from, double to);

    void fadeIn(double length);
    void fadeOut(double length);
    void trimSilentEnd();

    /// Ends at `length`, with all that rang on mixed over the start, so that a loop has no seam.
    void fold(double length);

    /// Makes the parts that are not pauses as loud as `decibels`, or as near as the peaks allow.
    void level(double decibels);

    /// Turns the whole down if a peak is too near full scale.
    void keepHeadroom();

    std::vector<float> samples;
};

/// What sox makes of `input` (a file, or "-n" for nothing) and a chain of its effects.
Sound throughSox(const Command& input, const Command& effects = {});

/// Sixteen-bit samples without a header, which is how steps hand sound on.
void writePcm(const fs::path& file, const Sound& sound);
Sound readPcm(const fs::path& file);

enum class Channels { Mono, Stereo };

void writeMp3(const fs::path& file, const Sound& sound, Channels channels);

}  // namespace bake
