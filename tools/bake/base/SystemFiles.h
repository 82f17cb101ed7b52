#pragma once

namespace bake {

// Where Debian's packages put the fonts and the instruments.
inline constexpr const char* kStoryFont = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
inline constexpr const char* kHeaderFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

}  // namespace bake
