/*
 * Decodes forward to the picture asked for, copies it out, then has a second thread decode the one
 * after. Both threads use track_ and prepared_ without a lock; they take turns, because read waits
 * for the other to finish before it touches either.
 */
#include "platform/video/PictureReader.h"

#include <algorithm>
#include <cmath>

#include "platform/base/FrameClock.h"

namespace qb {
namespace {

// Up to here, decoding on is likely quicker than starting again from a key picture.
constexpr double kSeekBeyondSeconds = 2;

}  // namespace

PictureReader::PictureReader(Track track)
    : track_(std::move(track)),
      rate_(track_.rate()),
      lastNumber_(std::llround(track_.seconds() * rate_) - 1) {
    track_.copyTo(prepared_);
}

std::int64_t PictureReader::numberAt(double seconds) const {
    return std::min(static_cast<std::int64_t>((seconds + kTimeTolerance) * rate_), lastNumber_);
}

bool PictureReader::read(std::int64_t number, Ref<BitmapData>& target) {
    if (readingAhead_.valid()) readingAhead_.get();
    prepare(number);

    if (!target || target->width() != prepared_.width || target->height() != prepared_.height) {
        target = make<BitmapData>(prepared_.width, prepared_.height, false);
    }
    for (int y = 0; y < prepared_.height; ++y) {
        std::copy_n(&prepared_.pixels[static_cast<std::size_t>(y) * prepared_.stride],
                    prepared_.width, target->writableRow(y));
    }
    target->markChanged(target->rect());

    // Read before the other thread starts, as that one may set it.
    const bool intact = !track_.damaged();
    readingAhead_ = std::async(std::launch::async, [this, number] { prepare(number + 1); });
    return intact;
}

void PictureReader::prepare(std::int64_t number) {
    const std::int64_t before = track_.position();
    // At 25 pictures a second, a gap of 50 is decoded through and one of 51 seeks first. A number
    // already passed leaves the present picture in place.
    if (static_cast<double>(number - before) > kSeekBeyondSeconds * rate_) track_.seek(number);
    while (track_.position() < number && track_.next()) continue;
    if (track_.position() != before) track_.copyTo(prepared_);
}

}  // namespace qb
