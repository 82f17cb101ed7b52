#pragma once

#include <memory>

#include "platform/audio/SampleSource.h"
#include "platform/base/Bytes.h"
#include "platform/base/Result.h"

namespace qb {

/// A checked and measured MP3 file, still compressed.
struct Mp3File {
    Bytes bytes;
    int sampleRate = 0;
    std::int64_t length = 0;  ///< In frames, without the encoder's padding.

    static Result<Mp3File> scan(Bytes bytes);
};

class Mp3Decoder;

/// One reader of an MP3 file. It costs next to nothing until it is first read.
class Mp3Source : public SampleSource {
public:
    explicit Mp3Source(std::shared_ptr<const Mp3File> file);
    ~Mp3Source() override;

    int sampleRate() const override { return file_->sampleRate; }
    std::int64_t length() const override { return file_->length; }
    void read(std::int64_t first, std::span<StereoFrame> frames) override;

private:
    std::shared_ptr<const Mp3File> file_;
    std::unique_ptr<Mp3Decoder> decoder_;
};

}  // namespace qb
