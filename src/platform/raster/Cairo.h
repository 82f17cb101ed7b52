#pragma once

#include <memory>

#include "platform/geom/Matrix.h"
#include "platform/raster/BitmapData.h"

// Declared here so that cairo's own header stays out of ours.
struct _cairo;          // NOLINT(bugprone-reserved-identifier)
struct _cairo_pattern;  // NOLINT(bugprone-reserved-identifier)

/// The bridge from pixel buffers to cairo, for this folder's own use.
namespace qb::cairo {

struct Release {
    void operator()(_cairo* context) const;
    void operator()(_cairo_pattern* pattern) const;
};

using Context = std::unique_ptr<_cairo, Release>;
using Pattern = std::unique_ptr<_cairo_pattern, Release>;

/// Draws straight into the buffer, only inside `area`, which it marks as changed.
Context contextFor(BitmapData& target, const IntRect& area);

/// Reads `area` of the buffer in place, with the area's corner as its origin.
Pattern patternFor(const BitmapData& source, const IntRect& area);

/// Whether cairo can draw through the matrix: it is finite and does not flatten the plane.
bool usable(const Matrix& matrix);

void setMatrix(const Context& context, const Matrix& matrix);

/// Puts the pattern where `placement` takes its own coordinates.
void place(const Pattern& pattern, const Matrix& placement);

}  // namespace qb::cairo
