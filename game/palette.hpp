#pragma once
// The colours the game's screens share: the shop, the result screen, the HUD
// and the house ads draw their text from here, so one role looks the same on
// each.

#include "runtime/types.hpp"

namespace game::palette {

inline constexpr rt::Color kWhite{255, 255, 255, 255}; // plain text
inline constexpr rt::Color kGold{255, 214, 96, 255};   // prices, titles and tags
inline constexpr rt::Color kSteel{176, 196, 224, 255}; // captions and small print
inline constexpr rt::Color kPale{235, 240, 250, 255};  // a need the player meets
inline constexpr rt::Color kGreen{150, 235, 160, 255}; // paid for, or enough
inline constexpr rt::Color kRed{255, 110, 100, 255};   // what the upgrade key would refuse
inline constexpr rt::Color kCoral{255, 150, 130, 255}; // short of a stage's pass
inline constexpr rt::Color kShadow{0, 0, 0, 200};      // under text over a picture

} // namespace game::palette
