#pragma once
// How every build of the game starts, in two steps around the platform each
// caller makes: read and check the asset folder, then make the engine on the
// platform with the game installed.

#include "game/asset_folder.hpp"
#include "runtime/ads_local.hpp"
#include "runtime/asset_files.hpp"
#include "runtime/engine.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace game {

// The asset folder as read at start. The engine keeps a reference to the
// sprites: an Assets outlives every engine made from it.
struct Assets {
    std::filesystem::path dir;
    rt::SpriteBank sprites;
    std::set<std::string> sounds;                // the names the sound manifests declare
    std::map<std::string, std::string> settings; // the keys the settings file gives well

    // The settings file's value of `key`, or `fallback` when it gives none.
    std::string setting(const std::string& key, const std::string& fallback) const;
    // Sample frames per buffer of the desktop's sound mixer.
    int audio_chunk() const;
    // The font manifest and sound folder, for a platform to make them from.
    rt::AssetFiles files() const;
};

// Reads the sprite and sound manifests and checks them against what the code
// names (throws AssetError naming the file), and reads the settings file: what
// is wrong in it is told on `log` and left to the built-in values.
Assets load_assets(const std::filesystem::path& dir, std::ostream& log);

// The ads stand-in in the mode the settings name, showing the house ads.
rt::LocalAds make_ads(const Assets& assets);

enum class Start { now, later };

// An engine on `platform` with the settings and sounds of `assets`, seeded
// with `seed` and the game installed; with Start::now it has entered the first
// room and run the game-start event.
std::unique_ptr<rt::Engine> boot(rt::Platform platform, const Assets& assets, std::uint64_t seed,
                                 Start start = Start::now);

} // namespace game
