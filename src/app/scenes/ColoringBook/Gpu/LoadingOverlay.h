#pragma once

#include "app/scenes/ColoringBook/Gpu/Labels.h"

namespace qb::gpubook {

/// The black cover behind which assets and pages load. It starts out opaque.
class LoadingOverlay : public Sprite {
public:
    explicit LoadingOverlay(const Labels& labels);

    /// `covered` comes once nothing shows through: at once on the first load, else after a fade.
    void Show_Loading_Image(bool firstLoad, const Callback<>& covered);
    void Hide_Loading_Image();
};

}  // namespace qb::gpubook
