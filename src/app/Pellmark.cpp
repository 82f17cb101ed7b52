/*
 * Holds the global settings and works out how the design stage covers a screen.
 */
#include "app/Pellmark.h"

#include <algorithm>

namespace qb {

int Pellmark::VIEWPORT_WIDTH;
int Pellmark::VIEWPORT_HEIGHT;
int Pellmark::VIEWPORT_OFFSET;
int Pellmark::SCALE_FACTOR;
int Pellmark::STAGE_OFFSET;
bool Pellmark::mipmapsEnabled;
bool Pellmark::Tutorial_Completed;
bool Pellmark::playedOnce;
double Pellmark::musicVolume;
double Pellmark::voiceVolume;
double Pellmark::soundVolume;
std::string Pellmark::lastNameEntered;

void Pellmark::reset() {
    fitTo(1024, 768);
    SCALE_FACTOR = 1;
    STAGE_OFFSET = 0;
    mipmapsEnabled = false;
    Tutorial_Completed = true;
    playedOnce = false;
    musicVolume = 0.3;
    voiceVolume = 1;
    soundVolume = 1;
    lastNameEntered.clear();
}

Rect Pellmark::fitTo(int screenWidth, int screenHeight) {
    VIEWPORT_WIDTH = screenWidth;
    VIEWPORT_HEIGHT = screenHeight;
    // Negative on a screen wider than the stage: 1920 gives -277.
    VIEWPORT_OFFSET = (STAGE_WIDTH - screenWidth) / 2;

    // The larger ratio wins, so the stage fills the screen and overhangs in the other direction.
    // At 1024 by 768 that is max(0.75, 1) = 1, which gives a viewport 1366 wide starting at x =
    // -171.
    const double factor =
        std::max(1.0 * screenWidth / STAGE_WIDTH, 1.0 * screenHeight / STAGE_HEIGHT);
    const double width = STAGE_WIDTH * factor;
    const double height = STAGE_HEIGHT * factor;
    return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

}  // namespace qb
