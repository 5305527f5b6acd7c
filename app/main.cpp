// The game's executable: reads the assets and settings, opens the desktop
// platform and runs the game on it.
//   thirty_skies [--assets DIR] [--frames N] [--seed N] [--unpaced]
#include "game/app_info.hpp"
#include "game/boot.hpp"
#include "game/game.hpp"
#include "runtime/platform/sdl/desktop.hpp"

#include <charconv>
#include <cstring>
#include <iostream>
#include <memory>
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

// Accepts plain decimal digits and nothing else. from_chars skips no spaces and takes no sign for
// an unsigned type, so "-1" and " 5" fail; "12x" stops short of the end, and a number past 64 bits
// sets the error code.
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
        // Each option but --unpaced needs a value, so one standing last on the line is refused
        // here, known or not.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) return std::nullopt;
        ++i;
        if (arg == "--assets") {
            o.assets = value;
        } else if (arg == "--frames" || arg == "--seed") {
            auto n = parse_count(value);
            // Both arms below are a 64-bit variable to assign to. emplace() fills the optional
            // first, so "--seed 0" still counts as a given seed.
            if (!n) return std::nullopt;
            (arg == "--frames" ? o.frames : o.seed.emplace()) = *n;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

} // namespace

// Exits with 2 for a bad command line, 1 for an exception while loading or running, and 0 after a
// normal run.
int main(int argc, char** argv) {
    std::optional<Options> options = parse_options(argc, argv);
    if (!options) {
        std::cerr << "usage: thirty_skies [--assets DIR] [--frames N] [--seed N] [--unpaced]\n";
        return 2;
    }
    try {
        // The order of these locals matters: each is built from earlier ones, and they are
        // destroyed in reverse, so the engine goes before the ads, the desktop and the assets.
        const game::Assets assets = game::load_assets(options->assets, std::cerr);
        rt::sdl::Desktop desktop(assets.files(), assets.sprites, game::app_info(),
                                 assets.audio_chunk());
        rt::LocalAds ads = game::make_ads(assets);
        // random_device is asked only when no seed was given.
        std::unique_ptr<rt::Engine> engine = game::boot(
            desktop.platform(ads), assets, options->seed ? *options->seed : std::random_device{}());
        desktop.run(*engine, options->frames,
                    options->unpaced ? rt::sdl::Desktop::Pacing::unpaced
                                     : rt::sdl::Desktop::Pacing::paced);
    } catch (const std::exception& e) {
        std::cerr << "thirty_skies: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
