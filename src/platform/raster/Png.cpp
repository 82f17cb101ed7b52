/*
 * Reads and writes the PNG container, leaving pixel decoding to others. A file is a signature
 * followed by chunks, each with a length, a type, data and a checksum. Reading takes the size from
 * the first chunk, or walks the chunks to copy the essential ones; writing compresses rows that
 * the caller has laid out and frames them in the same way.
 */
#include "platform/raster/Png.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <new>

#include <libdeflate.h>

namespace qb::png {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr std::array<std::string_view, 5> kEssentialChunks{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
constexpr std::size_t kChunkFrame = 12;  // length, type and checksum

// A page is saved while the child waits, and on paint the slower levels gain nothing.
constexpr int kCompressionLevel = 1;

// The highest byte comes first, so 0, 0, 1, 0 is 256. The first byte is widened to unsigned, or
// one of 128 and up would reach the sign bit.
std::uint32_t readWord(ByteView bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
           bytes[at + 3];
}

void appendWord(Bytes& out, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(word >> shift & 0xFF);
}

void append(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void appendChunk(Bytes& out, std::string_view type, ByteView data) {
    appendWord(out, data.size());
    // The length counts the data alone, while the checksum covers type and data, so it starts
    // after the length.
    const std::size_t start = out.size();
    append(out, asBytes(type));
    append(out, data);
    appendWord(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

Bytes compress(ByteView data) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
    if (!compressor) throw std::bad_alloc();
    // Room for the worst case, so compression cannot run out of space; the buffer is then cut to
    // the bytes used.
    Bytes out(libdeflate_zlib_compress_bound(compressor.get(), data.size()));
    out.resize(libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(),
                                        out.size()));
    return out;
}

}  // namespace

bool matches(ByteView file) {
    return asText(file).starts_with(kSignature);
}

Result<ImageSize> size(ByteView file) {
    // Eight bytes of signature, then length, type, width and height of four each make 24, with the
    // type at 12.
    if (file.size() < 24 || asText(file).substr(12, 4) != "IHDR") {
        return Error{"the PNG has no header"};
    }
    const auto side = [file](std::size_t at) {
        // A side beyond INT_MAX is held there. Cast directly, it could turn negative and pass the
        // codec's upper limits.
        return static_cast<int>(std::min<std::uint32_t>(readWord(file, at), INT_MAX));
    };
    return ImageSize{side(16), side(20)};
}

Result<Bytes> essentials(ByteView file) {
    Bytes kept(kSignature.begin(), kSignature.end());
    kept.reserve(file.size());
    // Needs a file that `matches` accepts, as a shorter one has no signature to skip.
    ByteView rest = file.subspan(kSignature.size());
    // The first test keeps the subtraction from wrapping below zero. Each turn then takes at least
    // 12 bytes, so the loop ends.
    while (rest.size() >= kChunkFrame && readWord(rest, 0) <= rest.size() - kChunkFrame) {
        const ByteView chunk = rest.first(kChunkFrame + readWord(rest, 0));
        rest = rest.subspan(chunk.size());

        // Leaves out the length and the checksum itself: a chunk with 13 bytes of data is 25 long,
        // and 17 are summed. Chunks about to be dropped are checked too.
        const std::uint32_t checksum = libdeflate_crc32(0, chunk.data() + 4, chunk.size() - 8);
        if (checksum != readWord(chunk, chunk.size() - 4)) return Error{"the PNG is damaged"};
        const std::string_view type = asText(chunk).substr(4, 4);
        if (std::ranges::count(kEssentialChunks, type) > 0) append(kept, chunk);
        // Success needs the end chunk; whatever follows it is left out.
        if (type == "IEND") return kept;
    }
    return Error{"the PNG is cut short"};
}

Bytes write(ImageSize size, ByteView rows) {
    constexpr std::array<std::uint8_t, 5> kPlainRgba8{8, 6, 0, 0, 0};
    Bytes header;
    appendWord(header, size.width);
    appendWord(header, size.height);
    append(header, kPlainRgba8);

    Bytes file(kSignature.begin(), kSignature.end());
    appendChunk(file, "IHDR", header);
    // The rows must already carry their filter bytes, and their total must fit the size in the
    // header, as nothing here checks it.
    appendChunk(file, "IDAT", compress(rows));
    appendChunk(file, "IEND", {});
    return file;
}

}  // namespace qb::png
