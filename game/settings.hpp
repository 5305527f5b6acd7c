#pragma once
// Setting names the game reads from the engine, with the values it uses when
// the settings file does not give them.

namespace game::settings {

inline constexpr const char* kInterstitialId = "ads.interstitial_id";
inline constexpr const char* kBannerId = "ads.banner_id";
inline constexpr const char* kDefaultInterstitialId = "thirty-skies-interstitial";
inline constexpr const char* kDefaultBannerId = "thirty-skies-banner";

} // namespace game::settings
