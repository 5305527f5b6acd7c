#pragma once
// Where the heads-up display's parts stand on the GUI layer, at their
// top-left corners. The plane's bomb key is one of them: the HUD draws the
// bomb count on it.

#include "runtime/types.hpp"

namespace game::hud {

inline constexpr rt::Point kPanel{0, 628};
inline constexpr rt::Point kScoreIcon{8, 668};
inline constexpr rt::Point kScore{40, 662};
inline constexpr rt::Point kLifeBars{8, 636};  // both layers
inline constexpr rt::Point kExprBar{160, 636}; // the bar and its frame
inline constexpr rt::Point kLevelLabel{192, 662};
inline constexpr rt::Point kLevel{240, 662};
inline constexpr rt::Point kWeapon{306, 640};
inline constexpr rt::Rect kBombKey{362, 640, 48, 48};

// What each box is, for a newcomer: right of the bars, clear of their fills
// at any value (the hit-point count stands between the pills and its
// caption), and under the icons.
struct Caption {
    const char* text;
    rt::Point at;
    rt::Align align;
};
inline constexpr double kBarCaptionY = kLifeBars.y + 2; // centred on the 20-pixel bars
inline constexpr double kIconCaptionY = 690;
inline constexpr Caption kCaptions[] = {
    {"HP", {kLifeBars.x + 122, kBarCaptionY}, rt::Align::left},
    {"XP", {kExprBar.x + 116, kBarCaptionY}, rt::Align::left},
    {"GUN", {kWeapon.x + 24, kIconCaptionY}, rt::Align::centre},
    {"BOMB", {kBombKey.x + kBombKey.w / 2, kIconCaptionY}, rt::Align::centre},
};

} // namespace game::hud
