// The game's executable: reads the assets and settings, opens the desktop
// platform and runs the game on it.
//   thirty_skies [--assets DIR] [--frames N] [--seed N] [--unpaced]
#include "game/ads.hpp"
#include "game/app_info.hpp"
#include "game/assets_used.hpp"
#include "game/game.hpp"
#include "game/settings.hpp"
#include "runtime/ads_local.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/posix/folder_storage.hpp"
#include "runtime/platform/sdl/desktop.hpp"
#include "runtime/settings.hpp"
#include "runtime/sound_names.hpp"

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string>

namespace {

struct Options {
    std::filesystem::path assets = SKIES_ASSETS_DIR;
    std::uint64_t frames = 0; // 0: until the game ends or the window closes
    std::optional<std::uint64_t> seed;
    bool unpaced = false; // frames back to back, for tests
};

std::optional<std::uint64_t> parse_count(const char* text) {
    std::uint64_t v = 0;
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, v);
    if (ec != std::errc() || p != end || p == text) return std::nullopt;
    return v;
}

std::optional<Options> parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--unpaced") {
            o.unpaced = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) return std::nullopt;
        ++i;
        if (arg == "--assets") {
            o.assets = value;
        } else if (arg == "--frames" || arg == "--seed") {
            auto n = parse_count(value);
            if (!n) return std::nullopt;
            (arg == "--frames" ? o.frames : o.seed.emplace()) = *n;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parse_options(argc, argv);
    if (!options) {
        std::cerr << "usage: thirty_skies [--assets DIR] [--frames N] [--seed N] [--unpaced]\n";
        return 2;
    }
    try {
        rt::SpriteBank sprites;
        sprites.load_dir(options->assets / "sprites");
        std::set<std::string> sounds = rt::sound_names(options->assets / "sounds");
        game::check_assets(options->assets, sprites, sounds);
        namespace settings = game::settings;
        const std::string settings_file = "settings.ini";
        std::map<std::string, std::string> values = rt::read_settings(
            rt::FolderStorage(options->assets).read(settings_file).text, settings::kRules,
            (options->assets / settings_file).string(), std::cerr);
        auto value = [&](const char* key, const std::string& fallback) {
            auto it = values.find(key);
            return it == values.end() ? fallback : it->second;
        };
        rt::sdl::Desktop desktop(
            options->assets, sprites, game::app_info(),
            std::stoi(value(settings::kAudioChunk, std::to_string(settings::kDefaultAudioChunk))));
        rt::LocalAds ads(game::app_info(), rt::LocalAds::mode_named(value(
                                               settings::kAdsMode, settings::kDefaultAdsMode)));
        ads.set_house_ads(game::house_ads());
        rt::Engine engine(desktop.platform(ads), sprites);
        engine.set_settings(values);
        engine.seed(options->seed ? *options->seed : std::random_device{}());
        engine.set_known_sounds(sounds);
        game::install(engine);
        engine.start();
        desktop.run(engine, options->frames,
                    options->unpaced ? rt::sdl::Desktop::Pacing::unpaced
                                     : rt::sdl::Desktop::Pacing::paced);
    } catch (const std::exception& e) {
        std::cerr << "thirty_skies: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
