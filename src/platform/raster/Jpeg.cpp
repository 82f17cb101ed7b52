#include "platform/raster/Jpeg.h"

namespace qb::jpeg {
namespace {

int readShort(ByteView bytes, std::size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

bool startsFrame(std::uint8_t marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool startsScan(std::uint8_t marker) {
    return marker == 0xDA;
}

/// The file from the length field of the first wanted segment on, or nothing. Other segments are
/// stepped over whole, as one may hold a thumbnail with markers of its own.
ByteView fromSegment(ByteView file, bool (*wanted)(std::uint8_t marker)) {
    std::size_t at = 2;
    while (at + 4 <= file.size() && file[at] == 0xFF) {
        const std::uint8_t marker = file[at + 1];
        if (wanted(marker)) return file.subspan(at + 2);
        const bool padding = marker == 0xFF;
        if (!padding && (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9))) break;
        at += padding ? 1 : 2 + readShort(file, at + 2);
    }
    return {};
}

}  // namespace

bool matches(ByteView file) {
    return asText(file).starts_with("\xFF\xD8\xFF");
}

Result<ImageSize> size(ByteView file) {
    const ByteView frame = fromSegment(file, startsFrame);
    if (frame.size() < 7) return Error{"the JPEG has no header"};
    return ImageSize{.width = readShort(frame, 5), .height = readShort(frame, 3)};
}

bool complete(ByteView file) {
    return asText(fromSegment(file, startsScan)).rfind("\xFF\xD9") != std::string_view::npos;
}

}  // namespace qb::jpeg
