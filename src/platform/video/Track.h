#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/SampleSource.h"
#include "platform/base/Result.h"
#include "platform/raster/Color.h"

namespace qb {

/// The decoder of the pictures or of the sound in an MP4 file. It holds one block at a time: a
/// picture or a run of samples. Each track reads the file by itself, so each can have a thread.
class Track {
public:
    enum class Kind { Picture, Sound };

    /// The codec libraries are big, so nothing loads them until this or `open` is first called.
    static bool loadLibraries();

    /// The track comes back holding its first block.
    static Result<Track> open(const std::filesystem::path& file, Kind kind);

    Track(Track&&) noexcept;
    ~Track();

    double seconds() const;

    /// Pictures or sample frames a second.
    double rate() const;

    /// When the held block begins, counted in pictures or sample frames.
    std::int64_t position() const;

    /// Decodes the next block. At the end it gives false and keeps the last one.
    bool next();

    /// Goes to the last block at or before `position` from which decoding can begin.
    void seek(std::int64_t position);

    /// Whether anything so far could not be decoded.
    bool damaged() const;

    struct Picture {
        int width = 0;
        int height = 0;
        int stride = 0;
        std::vector<Pixel> pixels;
    };
    void copyTo(Picture& picture);
    void copyTo(std::vector<StereoFrame>& samples) const;

private:
    struct State;

    explicit Track(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace qb
