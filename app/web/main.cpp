// The game in a phone's browser: reads the assets packed into the module,
// opens the web platform on the page's canvas and runs the game on it.
#include "app/web/test_hooks.hpp"
#include "game/ads.hpp"
#include "game/app_info.hpp"
#include "game/assets_used.hpp"
#include "game/game.hpp"
#include "game/settings.hpp"
#include "runtime/ads_local.hpp"
#include "runtime/engine.hpp"
#include "runtime/file_read.hpp"
#include "runtime/platform/web/web_app.hpp"
#include "runtime/settings.hpp"
#include "runtime/sound_names.hpp"

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <optional>

namespace {

const std::filesystem::path kAssets = "/assets"; // packed into the module
const char* const kSettingsFile = "settings.ini";

// Everything the page runs on; it lives as long as the page.
struct Game {
    rt::SpriteBank sprites;
    std::unique_ptr<rt::web::WebApp> web;
    std::unique_ptr<rt::LocalAds> ads;
    std::unique_ptr<rt::Engine> engine;
};

} // namespace

int main() {
    static Game g;
    try {
        g.sprites.load_dir(kAssets / "sprites");
        std::set<std::string> sounds = rt::sound_names(kAssets / "sounds");
        game::check_assets(kAssets, g.sprites, sounds);
        namespace settings = game::settings;
        std::map<std::string, std::string> values =
            rt::read_settings(rt::read_regular_file(kAssets / kSettingsFile, rt::kTextFileCap).text,
                              settings::kRules, kSettingsFile, std::cerr);
        auto mode = values.find(settings::kAdsMode);
        g.web = std::make_unique<rt::web::WebApp>(kAssets, g.sprites, game::app_info());
        g.ads = std::make_unique<rt::LocalAds>(
            game::app_info(), rt::LocalAds::mode_named(
                                  mode == values.end() ? settings::kDefaultAdsMode : mode->second));
        g.ads->set_house_ads(game::house_ads());
        g.engine = std::make_unique<rt::Engine>(g.web->platform(*g.ads), g.sprites);
        rt::Engine& e = *g.engine;
        e.set_settings(values);
        e.seed(static_cast<std::uint64_t>(emscripten_random() * 4294967296.0));
        e.set_known_sounds(sounds);
        game::install(e);
        e.start();
        web::install_test_hooks(e, *g.web, g.sprites, kAssets);
        g.web->run(e);
    } catch (const std::exception& err) {
        std::cerr << "thirty_skies: " << err.what() << "\n";
        return 1;
    }
    return 0;
}
