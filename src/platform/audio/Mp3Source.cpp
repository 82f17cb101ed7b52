/*
 * Decodes MP3 data held in memory through libmpg123. `scan` checks and measures the bytes once
 * with a decoder of its own. Each source then shares that file, opens its decoder at the first
 * read and seeks only when a read does not follow on from the last.
 */
#include "platform/audio/Mp3Source.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include <mpg123.h>

namespace qb {

/// libmpg123 reading from memory and giving stereo floats at the file's own rate.
class Mp3Decoder {
public:
    explicit Mp3Decoder(ByteView bytes) : bytes_(bytes) {
        if (!handle_) throw std::bad_alloc();
        mpg123_param(get(), MPG123_ADD_FLAGS,
                     MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN, 0);
        mpg123_param(get(), MPG123_PREFRAMES, kBlocksBeforeSeek, 0);
        // Clears the accepted formats first, so that stereo float is the only one left.
        mpg123_format_none(get());
        mpg123_format2(get(), kAnyRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        mpg123_replace_reader_handle(get(), &readBytes, &seekBytes, nullptr);
        // The callbacks get this address back, so the decoder must stay where it was built.
        mpg123_open_handle(get(), this);
    }

    mpg123_handle* get() const { return handle_.get(); }

private:
    static constexpr long kAnyRate = 0;

    // A block borrows bits from those before it, at a low bit rate from many.
    static constexpr long kBlocksBeforeSeek = 10;

    static mpg123_ssize_t readBytes(void* decoder, void* out, std::size_t wanted) {
        auto& self = *static_cast<Mp3Decoder*>(decoder);
        const ByteView rest = self.bytes_.subspan(self.offset_);
        // At the end of the bytes this is 0, which libmpg123 takes as the end of the file.
        const std::size_t count = std::min(wanted, rest.size());
        std::copy_n(rest.begin(), count, static_cast<std::uint8_t*>(out));
        self.offset_ += static_cast<off_t>(count);
        return static_cast<mpg123_ssize_t>(count);
    }

    static off_t seekBytes(void* decoder, off_t offset, int whence) {
        auto& self = *static_cast<Mp3Decoder*>(decoder);
        const off_t size = std::ssize(self.bytes_);
        if (whence == SEEK_CUR) offset += self.offset_;
        if (whence == SEEK_END) offset += size;
        // An offset equal to the size is allowed: it is the end, where the next read gives
        // nothing.
        if (offset < 0 || offset > size) return -1;
        return self.offset_ = offset;
    }

    ByteView bytes_;
    off_t offset_ = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle_{mpg123_new(nullptr, nullptr),
                                                                     &mpg123_delete};
};

Result<Mp3File> Mp3File::scan(Bytes bytes) {
    const Mp3Decoder decoder(bytes);
    long rate = 0;
    if (mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) != MPG123_OK) {
        return Error{"not an MP3 recording"};
    }
    // The scan walks the whole file, so the length is counted and not estimated. A length that is
    // unknown (negative) or zero is refused too.
    if (mpg123_scan(decoder.get()) != MPG123_OK || mpg123_length(decoder.get()) <= 0) {
        return Error{"the MP3 recording is damaged"};
    }
    return Mp3File{std::move(bytes), static_cast<int>(rate), mpg123_length(decoder.get())};
}

Mp3Source::Mp3Source(std::shared_ptr<const Mp3File> file) : file_(std::move(file)) {}

// Defined here because the `unique_ptr` needs the complete `Mp3Decoder` to delete it.
Mp3Source::~Mp3Source() = default;

void Mp3Source::read(std::int64_t first, std::span<StereoFrame> frames) {
    // The decoder only views the bytes; `file_` keeps them alive and is destroyed after it.
    if (!decoder_) decoder_ = std::make_unique<Mp3Decoder>(file_->bytes);
    mpg123_handle* handle = decoder_->get();
    if (mpg123_tell(handle) != first && mpg123_seek(handle, first, SEEK_SET) < 0) return;

    for (auto rest = std::as_writable_bytes(frames); !rest.empty();) {
        std::size_t done = 0;
        const int status = mpg123_read(handle, rest.data(), rest.size(), &done);
        // A new format is announced before the first samples, perhaps with nothing decoded, so the
        // loop goes on. Any other status, the end included, leaves the rest of the buffer as it
        // was.
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) return;
        rest = rest.subspan(done);
    }
}

}  // namespace qb
