#pragma once

#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/audio/SoundManager.h"

// What both coloring books take from the asset tree.

namespace qb {

inline constexpr const char* kColoringHudFolder = "textures/ColoringBookTextures/Coloring_Hud";
inline constexpr const char* kColoringSoundFolder = "audio/Coloring_Book_Sounds";

inline std::string bigStickerName(int number) {
    return "Sticker_Big_" + std::to_string(number);
}

/// `assets` holds the sound folder.
inline void addColoringSounds(const AssetManager& assets) {
    sounds().addSound("Click_Mouse", assets.getSound("CB_HUD_pick"));
    sounds().addSound("Slide_Bar", assets.getSound("DB_Slide_hud"));
    sounds().addSound("SFX_Take_Picture", assets.getSound("TakePic"));
}

}  // namespace qb
