/*
 * Gives the audio tests their input and their ears. Command-line tools make an MP3 from a
 * described effect, the mixer in use plays it, and listen() collects the output, which can be
 * compared with a computed sine. Time moves only as samples are taken, so the tests need no real
 * waiting or audio device.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/base/TempDir.h"

namespace qb::test {

/// An MP3 of what a sox `effect` makes, such as "synth 1 sine 440".
inline Bytes makeMp3(const std::string& effect, int rate = 44100, int channels = 1) {
    // The folder and both audio files are removed when this goes out of scope, after the result
    // has been read.
    const TempDir folder;
    const std::string command = "cd " + folder.path().string() + " && sox -D -r " +
                                std::to_string(rate) + " -c " + std::to_string(channels) +
                                " -n -b 16 in.wav " + effect +
                                " && lame --quiet -b 128 in.wav out.mp3";
    // A non-zero status means that sox or lame is absent or refused the effect, and the message
    // shows the command.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(folder.path() / "out.mp3", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline Ref<Sound> makeSound(std::string name, const std::string& effect, int rate = 44100,
                            int channels = 1) {
    return *Sound::fromMp3(std::move(name), makeMp3(effect, rate, channels));
}

inline int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Mixer::kSampleRate));
}

struct Heard {
    std::vector<float> left;
    std::vector<float> right;

    // Looks at the left channel only and needs at least one sample. The lowest value is negated so
    // that a deep trough counts like a high crest.
    float peak() const {
        const auto [low, high] = std::ranges::minmax(left);
        return std::max(-low, high);
    }
};

/// Takes samples from the mixer in small buffers, as a device does.
inline Heard listen(double seconds) {
    Heard heard;
    // Works through the frames 700 at a time: 1500 frames are taken as 700, 700 and 100.
    for (int left = framesIn(seconds); left > 0; left -= 700) {
        // Two floats make a frame, left then right. The filling of 9 lies far outside the range of
        // sound, so a sample that the mixer fails to write stands out.
        std::vector<float> buffer(2 * std::min(left, 700), 9);
        Mixer::current().mix(buffer);
        for (std::size_t i = 0; i < buffer.size(); i += 2) {
            heard.left.push_back(buffer[i]);
            heard.right.push_back(buffer[i + 1]);
        }
    }
    return heard;
}

inline double largestDifference(std::span<const float> a, std::span<const float> b) {
    double largest = 0;
    // Only the common length is compared, so a longer reference does no harm.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max<double>(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

inline std::vector<float> sine(double hertz, double amplitude, double seconds) {
    std::vector<float> samples(framesIn(seconds));
    for (int i = 0; i < std::ssize(samples); ++i) {
        samples[i] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hertz * i / Mixer::kSampleRate));
    }
    return samples;
}

}  // namespace qb::test
