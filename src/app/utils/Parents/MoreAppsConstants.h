/*
 * Builds text styles from two recipes, a plain header and an outlined white label, so that each
 * field states just what sets it apart.
 */
#pragma once

#include "app/support/clsTextData.h"

namespace qb {

/// The five text styles of the more-apps screen.
struct MoreAppsConstants {
    clsTextData moreApps_HeaderTop = header(kBlack);
    clsTextData moreApps_HeaderBottom = header(0x663091);
    clsTextData moreApps_TopTitle = outlined(139, {685, 139}, 0x64BC34);
    clsTextData moreApps_TopApp = outlined(65, {685, 65}, 0x64BC34);
    // The height of 88 leaves room for more than one line at size 45, whereas the two styles above
    // are just as high as their font size.
    clsTextData moreApps_ButtonText = outlined(45, {300, 88}, 0x32ACDD);

private:
    // One colour, one alpha and one ratio make a gradient of a single stop, which is a flat
    // colour.
    static clsGradient solid(Rgb color) {
        return {.colors = {color}, .alphas = {1}, .ratios = {255}, .rotation = 90};
    }

    static clsTextData header(Rgb color) {
        return {.color = solid(color),
                .font = Quillbury::TALLOW,
                .fontSize = 48,
                .bounds = {744, 48},
                .letterSpacing = 4};
    }

    static clsTextData outlined(double size, clsSize bounds, Rgb outline) {
        return {.color = solid(kWhite),
                .font = Quillbury::TALLOW,
                .fontSize = size,
                .stroke = 5,
                .strokeColor = outline,
                .alignment = "left",
                .bounds = bounds,
                .letterSpacing = 2};
    }
};

}  // namespace qb
