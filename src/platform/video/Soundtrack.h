#pragma once

#include "platform/video/Track.h"

namespace qb {

/// A video's sound, for the mixer. It is the video's clock as well, so it is made up with silence
/// to last as long as the pictures, even when the file has no sound at all.
class Soundtrack : public SampleSource {
public:
    Soundtrack(const std::filesystem::path& file, double pictureSeconds);

    int sampleRate() const override { return sampleRate_; }
    std::int64_t length() const override { return length_; }
    void read(std::int64_t first, std::span<StereoFrame> frames) override;

private:
    Result<Track> track_;
    int sampleRate_;
    std::int64_t length_;
    std::vector<StereoFrame> block_;
};

}  // namespace qb
