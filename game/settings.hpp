#pragma once
// Every key of the settings file, with the values used when the file does
// not give them.

#include "runtime/ads_local.hpp"
#include "runtime/settings.hpp"

namespace game::settings {

inline constexpr const char* kInterstitialId = "ads.interstitial_id";
inline constexpr const char* kBannerId = "ads.banner_id";
inline constexpr const char* kDefaultInterstitialId = "thirty-skies-interstitial";
inline constexpr const char* kDefaultBannerId = "thirty-skies-banner";

// The ads service's mode: "local" (the default) or "off".
inline constexpr const char* kAdsMode = "ads.mode";
inline constexpr const char* kDefaultAdsMode = "local";

// Sample frames per buffer of the desktop's sound mixer.
inline constexpr const char* kAudioChunk = "audio.chunk_size";
inline constexpr int kDefaultAudioChunk = 1024;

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

// What the settings file may give, and what a good value of each looks like.
inline constexpr rt::SettingRule kRules[] = {
    {kInterstitialId, rt::setting_check::text},
    {kBannerId, rt::setting_check::text},
    {kAdsMode, rt::LocalAds::is_mode_name},
    {kStoreLinks[0].key, rt::setting_check::web_url},
    {kStoreLinks[1].key, rt::setting_check::web_url},
    {kStoreLinks[2].key, rt::setting_check::web_url},
    {kAudioChunk, rt::setting_check::audio_chunk},
};

} // namespace game::settings
