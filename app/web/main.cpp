// The game in a phone's browser: reads the assets packed into the module,
// opens the web platform on the page's canvas and runs the game on it.
#include "app/web/test_hooks.hpp"
#include "game/game.hpp"
#include "game/settings.hpp"
#include "runtime/ads_local.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/sdl/settings.hpp"
#include "runtime/platform/web/web_app.hpp"
#include "runtime/sound_names.hpp"

#include <emscripten.h>

#include <iostream>
#include <memory>

namespace {

const std::filesystem::path kAssets = "/assets";
const std::filesystem::path kSaveFolder = "/save";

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
        rt::sdl::Settings settings = rt::sdl::load_settings(kAssets / "settings.ini", std::cerr);
        g.web = std::make_unique<rt::web::WebApp>(kAssets, g.sprites);
        auto mode = settings.values.find(game::settings::kAdsMode);
        g.ads = std::make_unique<rt::LocalAds>(
            rt::LocalAds::mode_named(mode == settings.values.end() ? "" : mode->second));
        g.engine = std::make_unique<rt::Engine>(g.web->platform(*g.ads), g.sprites);
        rt::Engine& e = *g.engine;
        e.set_settings(settings.values);
        e.data_dir = kSaveFolder;
        g.web->keep_saved(game::save_path(e));
        e.seed(static_cast<std::uint64_t>(emscripten_random() * 4294967296.0));
        e.set_known_sounds(rt::sound_names(kAssets / "sounds"));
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
