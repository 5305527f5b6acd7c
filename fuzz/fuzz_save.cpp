// The save file as the player's disk may hold it: whatever the bytes, loading
// gives values in their ranges, and saving them loads back the same.
#include "game/boot.hpp"
#include "game/game.hpp"
#include "game/obj_control.hpp"
#include "game/save.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"
#include "runtime/whole_number.hpp"
#include "stages/stages.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Members are initialised in the order they are declared: the engine boots from the platform and
// the assets, so it must stay last. The fixed seed 1 makes each process boot alike.
struct Booted {
    game::Assets assets =
        game::load_assets(std::filesystem::path(SKIES_SOURCE_DIR) / "assets", std::cerr);
    rt::headless::HeadlessPlatform platform;
    std::unique_ptr<rt::Engine> engine = game::boot(platform.platform(), assets, 1);
};

void require(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Booted once, at the first input, since loading the assets for each would be slow. The engine
    // therefore carries its state from one input to the next.
    static Booted b;
    rt::Engine& e = *b.engine;
    b.platform.memory.write_atomically(game::kSaveFile,
                                       std::string(reinterpret_cast<const char*>(data), size));
    game::load_game(e, game::control(e));
    const game::obj_control& c = game::control(e);
    require(stages::is_stage(c.stage));
    require(rt::is_whole_in(c.bullet, 0, game::kWeaponLevels));
    require(rt::is_whole_in(c.ship, 1, game::kPlaneTypes));
    require(rt::is_whole_in(c.level, 1, 1e6));
    require(c.expr >= 0 && c.expr <= 1e9);
    require(e.score >= 0 && e.score <= 1e15);
    // This value has no range to hold; only infinity and NaN are ruled out.
    require(std::isfinite(c.misiuni));
    // Starts at 1, so slot 0 is left unchecked.
    for (std::size_t n = 1; n < c.bullets.size(); ++n)
        require(c.bullets[n] == 0 || c.bullets[n] == 1);

    // The input may be any bytes, so it cannot be the yardstick. The first save gives the text
    // that a further load and save must reproduce exactly.
    const std::string saved_text = [&] {
        game::save_game(e, game::control(e));
        return *b.platform.memory.read(game::kSaveFile).text;
    }();
    game::load_game(e, game::control(e));
    game::save_game(e, game::control(e));
    require(*b.platform.memory.read(game::kSaveFile).text == saved_text);
    return 0;
}
