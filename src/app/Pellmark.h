#pragma once

#include <string>

#include "platform/geom/Rect.h"

namespace qb {

/// The global settings.
class Pellmark {
public:
    Pellmark() = delete;

    /// The design stage that all layout is written against.
    static constexpr int STAGE_WIDTH = 1366;
    static constexpr int STAGE_HEIGHT = 768;

    /// The screen in device pixels, and half of what it is narrower than the design stage.
    static int VIEWPORT_WIDTH;
    static int VIEWPORT_HEIGHT;
    static int VIEWPORT_OFFSET;

    /// 2 and -171 on the double-density tablet.
    static int SCALE_FACTOR;
    static int STAGE_OFFSET;
    static constexpr bool IPAD_RETINA = true;

    static bool mipmapsEnabled;
    static bool Tutorial_Completed;
    static bool playedOnce;

    /// Kept in the saved settings. Volumes run from 0 to 1.
    static double musicVolume;
    static double voiceVolume;
    static double soundVolume;
    static std::string lastNameEntered;

    /// Gives every field its start-up value.
    static void reset();

    /// Takes the screen's size and gives the viewport: the design stage scaled to cover the whole
    /// screen, centred, and cropped equally on both sides.
    static Rect fitTo(int screenWidth, int screenHeight);
};

}  // namespace qb
