/*
 * Covers the page while it loads by fading a black sheet in and out, and reports when the cover is
 * complete.
 */
#include "app/scenes/ColoringBook/Gpu/LoadingOverlay.h"

#include "app/scenes/ColoringBook/Gpu/Controls.h"
#include "app/scenes/ColoringBook/SavedPage.h"
#include "platform/display/Quad.h"

namespace qb::gpubook {

LoadingOverlay::LoadingOverlay(const Labels& labels) {
    add<Quad>(SavedPage::kWidth, SavedPage::kHeight, kBlack);
    labels.Add_Text_To_Holder("Loading_Button", *this, {SavedPage::kWidth / 2.0, 0});
}

void LoadingOverlay::Show_Loading_Image(bool firstLoad, const Callback<>& covered) {
    bringToFront();
    if (firstLoad) return covered();
    retween(this, 0.5, {.alpha = 1}).onComplete(this, covered);
}

void LoadingOverlay::Hide_Loading_Image() {
    // Starts from full black even if the fade-in, which retween stops, had not finished.
    alpha = 1;
    bringToFront();
    retween(this, 1.5, {.alpha = 0});
}

}  // namespace qb::gpubook
