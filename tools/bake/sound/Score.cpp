/*
 * Plays a tune in ABC notation: abc2midi turns it into MIDI, fluidsynth renders that, and sox
 * turns the result into a Sound. The musical length is worked out separately, by reading the ticks
 * and tempo changes in the MIDI file. All the files in between live in a temporary folder.
 */
#include "bake/sound/Score.h"

#include <map>

#include "bake/base/Error.h"
#include "bake/base/SystemFiles.h"
#include "bake/base/Text.h"

namespace bake {
namespace {

/// Reads as much of a MIDI file from abc2midi as tells how long it plays.
class MidiLength {
public:
    explicit MidiLength(std::string bytes) : bytes_(std::move(bytes)) {
        // Skips the header's tag, size and format, to reach the number of tracks.
        at_ = 10;
        const long tracks = fixed(2);
        ticksPerBeat_ = fixed(2);
        for (long i = 0; i < tracks; ++i) readTrack();
    }

    double seconds() const {
        // abc2midi ends a track a few ticks late; a tune ends on a semiquaver.
        const long end = lastTick_ - lastTick_ % (ticksPerBeat_ / 4);
        double microseconds = 0;
        // At 480 ticks a beat, with 500000 from tick 0, 250000 from tick 960 and an end at 1920,
        // this adds 1000000 and 500000: 1.5 s.
        for (auto tempo = tempos_.begin(); tempo != tempos_.end() && tempo->first < end; ++tempo) {
            const long until =
                std::next(tempo) == tempos_.end() ? end : std::min(end, std::next(tempo)->first);
            microseconds +=
                static_cast<double>(until - tempo->first) * tempo->second / ticksPerBeat_;
        }
        return microseconds / 1e6;
    }

private:
    long fixed(int count) {
        long value = 0;
        while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes_.at(at_++));
        return value;
    }

    // Seven bits a byte, the top bit meaning that more follow: 81 48 gives 128 + 72 = 200.
    long variable() {
        for (long value = 0;;) {
            const long byte = fixed(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

    // Relies on every event carrying its own status byte.
    void readTrack() {
        constexpr long kMeta = 0xff, kTempo = 0x51, kSystem = 0xf0, kOneDataByte = 0xc0;
        at_ += 4;
        const long size = fixed(4);
        long tick = 0;
        for (const size_t end = at_ + size; at_ < end;) {
            tick += variable();
            const long status = fixed(1);
            if (status < kSystem) {
                // Program changes (c0) and channel pressure (d0) have one data byte, other channel
                // messages two.
                at_ += (status & 0xe0) == kOneDataByte ? 1 : 2;
                continue;
            }
            // Only a meta event has a type byte before its length, and the && reads it only then.
            const bool isTempo = status == kMeta && fixed(1) == kTempo;
            const long length = variable();
            if (isTempo) {
                tempos_[tick] = fixed(3);
            } else {
                at_ += length;
            }
        }
        // The longest track decides, while tempo changes from any track apply to all.
        lastTick_ = std::max(lastTick_, tick);
    }

    std::string bytes_;
    size_t at_ = 0;
    long ticksPerBeat_ = 0;
    long lastTick_ = 0;
    std::map<long, long> tempos_{{0, 500000}};  ///< Microseconds a beat, from each tick on.
};

}  // namespace

Performance perform(const std::string& abc) {
    const TempFolder work;
    writeFile(work / "tune.abc", abc + "\n");
    // Complaints are looked for in what abc2midi prints, including those about a bar's time units,
    // so a faulty score stops here.
    for (const std::string& line :
         split(run({"abc2midi", "tune.abc", "-o", "tune.mid"}, work.path()), "\n")) {
        if (line.starts_with("Error") || line.find("time units") != line.npos) throw Error(line);
    }
    if (!fs::exists(work / "tune.mid"))
        throw Error("the score has no tune: it needs X: and K: lines");

    run({"fluidsynth", "-niq",
         "-o",         "synth.dynamic-sample-loading=1",
         "-o",         "synth.lock-memory=0",
         "-o",         "synth.default-soundfont=",
         "-g",         "0.3",
         "-r",         "44100",
         "-O",         "float",
         "-T",         "wav",
         "-F",         "tune.wav",
         kSoundFont,   "tune.mid"},
        work.path());
    // The length is taken from the notes, since the rendered sound may ring on after them.
    return {throughSox({work / "tune.wav"}), MidiLength(readFile(work / "tune.mid")).seconds()};
}

}  // namespace bake
