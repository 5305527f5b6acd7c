#pragma once
// Where the asset folder keeps what the game reads at start.

namespace game {

inline constexpr const char* kSpritesFolder = "sprites"; // the sprite manifests and pictures
inline constexpr const char* kSoundsFolder = "sounds";   // the sound manifests and scores
inline constexpr const char* kSettingsFile = "settings.ini";
inline constexpr const char* kFontsFile = "fonts.ini"; // the font manifest

} // namespace game
