// The game in a phone's browser: reads the assets packed into the module,
// opens the web platform on the page's canvas and runs the game on it. Built
// twice: the players' module, and the browser tests' one with the test hooks.
#include "game/app_info.hpp"
#include "game/boot.hpp"
#ifdef SKIES_TEST_HOOKS
#include "app/web/test_hooks.hpp"
#endif
#include "runtime/platform/web/web_app.hpp"

#include <emscripten.h>

#include <iostream>
#include <memory>

namespace {

const std::filesystem::path kAssets = "/assets"; // packed into the module

// Everything the page runs on; it lives as long as the page.
struct Page {
    game::Assets assets;
    std::unique_ptr<rt::web::WebApp> web;
    std::unique_ptr<rt::LocalAds> ads;
    std::unique_ptr<rt::Engine> engine;
};

} // namespace

int main() {
    static Page p;
    try {
        p.assets = game::load_assets(kAssets, std::cerr);
        p.web =
            std::make_unique<rt::web::WebApp>(p.assets.files(), p.assets.sprites, game::app_info());
        p.ads = std::make_unique<rt::LocalAds>(game::make_ads(p.assets));
        p.engine = game::boot(p.web->platform(*p.ads), p.assets,
                              static_cast<std::uint64_t>(emscripten_random() * 4294967296.0));
#ifdef SKIES_TEST_HOOKS
        web::install_test_hooks(*p.engine, *p.web, p.assets);
#endif
        p.web->run(*p.engine);
    } catch (const std::exception& err) {
        std::cerr << "thirty_skies: " << err.what() << "\n";
        return 1;
    }
    return 0;
}
