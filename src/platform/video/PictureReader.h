#pragma once

#include <future>

#include "platform/base/Ref.h"
#include "platform/raster/BitmapData.h"
#include "platform/video/Track.h"

namespace qb {

/// Gives a video's pictures by number, in rising order. After each one, another thread prepares
/// the next; pictures that nobody asks for cost nothing.
class PictureReader {
public:
    explicit PictureReader(Track track);

    /// The number of the picture that belongs to a moment.
    std::int64_t numberAt(double seconds) const;

    /// Writes a picture into `target`, replacing one of the wrong size. False on meeting damage.
    bool read(std::int64_t number, Ref<BitmapData>& target);

private:
    void prepare(std::int64_t number);

    Track track_;
    const double rate_;
    const std::int64_t lastNumber_;
    Track::Picture prepared_;
    std::future<void> readingAhead_;  ///< Last, so that it is waited for before the rest goes.
};

}  // namespace qb
