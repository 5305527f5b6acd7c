/*
 * Turns an asset folder into an engine with the game installed. load_assets fills an Assets,
 * make_ads takes the ads mode from its settings, and boot hands its sprites, settings and sounds
 * to a new engine. The Assets must stay alive as long as that engine.
 */
#include "game/boot.hpp"

#include "game/ads.hpp"
#include "game/app_info.hpp"
#include "game/assets_used.hpp"
#include "game/game.hpp"
#include "game/settings.hpp"
#include "runtime/file_read.hpp"
#include "runtime/settings.hpp"
#include "runtime/sound_names.hpp"

namespace game {

std::string Assets::setting(const std::string& key, const std::string& fallback) const {
    auto it = settings.find(key);
    return it == settings.end() ? fallback : it->second;
}

rt::AssetFiles Assets::files() const {
    return {dir / kFontsFile, dir / kSoundsFolder};
}

int Assets::audio_chunk() const {
    // The default is turned into text so both cases share one parse; std::stoi throws on text that
    // does not start with a number.
    return std::stoi(setting(settings::kAudioChunk, std::to_string(settings::kDefaultAudioChunk)));
}

Assets load_assets(const std::filesystem::path& dir, std::ostream& log) {
    Assets a;
    a.dir = dir;
    a.sprites.load_dir(dir / kSpritesFolder);
    a.sounds = rt::sound_names(dir / kSoundsFolder);
    check_assets(dir, a.sprites, a.sounds);
    const std::filesystem::path file = dir / kSettingsFile;
    a.settings = rt::read_settings(rt::read_regular_file(file, rt::kTextFileCap).text,
                                   settings::kRules, file.string(), log);
    return a;
}

rt::LocalAds make_ads(const Assets& assets) {
    rt::LocalAds ads(app_info(), rt::LocalAds::mode_named(assets.setting(
                                     settings::kAdsMode, settings::kDefaultAdsMode)));
    ads.set_house_ads(house_ads());
    return ads;
}

std::unique_ptr<rt::Engine> boot(rt::Platform platform, const Assets& assets, std::uint64_t seed,
                                 Start start) {
    auto e = std::make_unique<rt::Engine>(platform, assets.sprites);
    e->set_settings(assets.settings);
    e->seed(seed);
    e->set_known_sounds(assets.sounds);
    install(*e);
    // Comes last: entering the first room needs the rooms from install(), and the seed and
    // settings must be in place for whatever that room creates.
    if (start == Start::now) e->start();
    return e;
}

} // namespace game
