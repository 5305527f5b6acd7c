#pragma once
// Setting names the game reads from the engine, with the values it uses when
// the settings file does not give them.

namespace game::settings {

inline constexpr const char* kInterstitialId = "ads.interstitial_id";
inline constexpr const char* kBannerId = "ads.banner_id";
inline constexpr const char* kDefaultInterstitialId = "thirty-skies-interstitial";
inline constexpr const char* kDefaultBannerId = "thirty-skies-banner";

// The ads service's mode: "local" (the default) or "off".
inline constexpr const char* kAdsMode = "ads.mode";

// The store pages of the three promotion buttons.
struct StoreLink {
    const char* key;
    const char* fallback;
};
inline constexpr StoreLink kStoreLinks[] = {
    {"store.link1", "https://example.com/thirty-skies/more/1"},
    {"store.link2", "https://example.com/thirty-skies/more/2"},
    {"store.link3", "https://example.com/thirty-skies/more/3"},
};

} // namespace game::settings
