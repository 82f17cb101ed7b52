/*
 * Edits stereo sound held as floats and carries it to and from sox, lame and raw 16-bit files.
 * Functions that take a time turn it into an index through indexAt, whose result is even, so a cut
 * or a shift never swaps left and right. Mixing may push samples past full scale; level and
 * keepHeadroom bring the peaks down again, and writePcm clamps whatever is still too high. The
 * outside tools work in temporary folders and exchange data without headers.
 */
#include "bake/sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/base/Error.h"

namespace bake {
namespace {

// Encoding moves peaks a little, so they stay 2 dB under full scale.
constexpr float kHighestPeak = 0.79f;
constexpr float kFullScale = 32767;

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The RMS of the 50 ms windows that are within 20 dB of the loudest.
double loudnessOf(const std::vector<float>& samples) {
    // A window is 2205 pairs, so 4410 floats, with both channels measured together. The extra
    // window below takes the remainder, and gives max something to look at when there are no
    // samples.
    const size_t window = Sound::indexAt(0.05);
    std::vector<double> powers(samples.size() / window + 1);
    for (size_t i = 0; i < samples.size(); ++i) powers[i / window] += samples[i] * samples[i];
    // These are powers, not amplitudes, so 20 dB is a factor of 100. The loudest window always
    // passes its own gate, which keeps the divisor above zero; pure silence gives a loudness of 0.
    const double gate = std::ranges::max(powers) / 100;
    std::erase_if(powers, [&](double power) { return power < gate; });
    double sum = 0;
    for (double power : powers) sum += power;
    return std::sqrt(sum / static_cast<double>(powers.size() * window));
}

template <typename Sample>
std::vector<Sample> readSamples(const fs::path& file) {
    const std::string bytes = readFile(file);
    // The division drops the bytes of an incomplete last sample.
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sample));
    return samples;
}

}  // namespace

// Rounding comes before doubling, so the index always falls on a left sample: 0.5 s gives 22050
// pairs and index 44100. Times before zero count as zero.
size_t Sound::indexAt(double time) {
    return 2 * std::lround(std::max(time, 0.0) * kRate);
}

// Growing fills with zeros, so a gap before the start is silent. The sum is not limited here.
void Sound::mix(const Sound& other, double at) {
    const size_t start = indexAt(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

// The end is cut first, while indices still count from the old start. Keeping 1 to 3 s resizes to
// 264600 samples and then drops 88200, which leaves 2 s. If the first time lies past the second,
// nothing is left.
void Sound::keep(double from, double to) {
    samples.resize(indexAt(to));
    samples.erase(samples.begin(), samples.begin() + std::min(indexAt(from), samples.size()));
}

void Sound::fadeIn(double length) {
    const size_t count = std::min(indexAt(length), samples.size());
    for (size_t i = 0; i < count; ++i) samples[i] *= static_cast<float>(i) / count;
}

void Sound::fadeOut(double length) {
    const size_t count = std::min(indexAt(length), samples.size());
    // Counts backwards from the last sample, which becomes exactly 0. A sound shorter than the
    // fade is faded over its whole length.
    for (size_t i = 0; i < count; ++i) samples.rbegin()[i] *= static_cast<float>(i) / count;
}

// Silence is relative: 1/500 of the sound's own peak, about 54 dB below it. Samples go in pairs,
// and only when both channels are quiet, and the short fade hides the step at the cut. A sound of
// zeros alone ends up empty.
void Sound::trimSilentEnd() {
    const float silence = peakOf(samples) / 500;
    while (!samples.empty() &&
           std::max(std::abs(samples.end()[-2]), std::abs(samples.back())) <= silence) {
        samples.resize(samples.size() - 2);
    }
    fadeOut(0.005);
}

// A 3 s sound folded to 2 s gets its third second added to its first. The modulo lets a tail
// longer than the loop wrap round more than once, and a sound that is too short is filled up with
// silence.
void Sound::fold(double length) {
    const size_t end = indexAt(length);
    if (end == 0) throw Error("a loop has no length");
    for (size_t i = end; i < samples.size(); ++i) samples[i % end] += samples[i];
    samples.resize(end);
}

void Sound::level(double decibels) {
    const double loudness = loudnessOf(samples);
    if (loudness < 1e-5) throw Error("the sound is silent");
    // For -18 dB the target is about 0.126, so a loudness of 0.063 gives a gain of 2.
    const auto gain = static_cast<float>(std::pow(10, decibels / 20) / loudness);
    for (float& sample : samples) sample *= gain;
    keepHeadroom();
}

void Sound::keepHeadroom() {
    const float peak = peakOf(samples);
    if (peak <= kHighestPeak) return;
    for (float& sample : samples) sample *= kHighestPeak / peak;
}

Sound throughSox(const Command& input, const Command& effects) {
    const TempFolder work;
    // -R makes noise repeatable, -D leaves dither out, and -G guards against clipping.
    Command command{"sox", "-R", "-D", "-G"};
    // The order matters to sox: the format options apply to the file named after them, and effects
    // must follow the output file.
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(), {"-r", "44100", "-c", "2", "out.f32"});
    command.insert(command.end(), effects.begin(), effects.end());
    run(command, work.path());
    return {readSamples<float>(work / "out.f32")};
}

void writePcm(const fs::path& file, const Sound& sound) {
    std::vector<int16_t> pcm(sound.samples.size());
    std::ranges::transform(sound.samples, pcm.begin(), [](float sample) {
        // Scaling by 32767 on both sides keeps the range symmetrical, and readPcm divides by the
        // same number.
        return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * kFullScale));
    });
    writeFile(file, {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)});
}

Sound readPcm(const fs::path& file) {
    const std::vector<int16_t> pcm = readSamples<int16_t>(file);
    Sound sound{std::vector<float>(pcm.size())};
    std::ranges::transform(pcm, sound.samples.begin(),
                           [](int16_t sample) { return sample / kFullScale; });
    return sound;
}

void writeMp3(const fs::path& file, const Sound& sound, Channels channels) {
    const TempFolder work;
    writePcm(work / "in.pcm", sound);
    fs::create_directories(file.parent_path());
    // Under 64 kbit/s a frame has no room for the LAME tag, which tells a decoder where the sound
    // really starts and ends.
    const bool mono = channels == Channels::Mono;
    Command command{"lame", "--quiet",    "--noreplaygain", "-r", "-s",
                    "44.1", "--resample", "44.1",           "-b", mono ? "64" : "128"};
    // The samples handed over are stereo in either case, so lame has to mix them down itself.
    if (mono) command.push_back("-a");
    command.insert(command.end(), {"in.pcm", fs::absolute(file)});
    run(command, work.path());
}

}  // namespace bake
