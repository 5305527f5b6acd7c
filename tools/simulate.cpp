// Plays one stage headless, from the stage room to the result room (or to game
// over), with the built-in player of autopilot.hpp. Prints one line:
//   stage=S created=N kills=K rating=R room=NAME frames=F
#include "autopilot.hpp"
#include "game/game.hpp"
#include "game/obj_control.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"
#include "runtime/sound_names.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

struct Options {
    int stage = 1;
    std::uint64_t seed = 1;
    int weapon = 0;
    int hp = 4;
    long max_frames = 30 * 60 * 20; // twenty minutes of play
    std::filesystem::path assets = SKIES_ASSETS_DIR;
};

void usage() {
    std::cerr << "usage: simulate [--stage N] [--seed N] [--weapon N] [--hp N] [--frames N]"
                 " [--assets DIR]\n";
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) usage();
        std::string v = argv[++i];
        char* end = nullptr;
        long long n = std::strtoll(v.c_str(), &end, 10);
        if (a == "--assets") {
            o.assets = v;
            continue;
        }
        if (!end || *end) usage();
        if (a == "--stage")
            o.stage = int(n);
        else if (a == "--seed")
            o.seed = std::uint64_t(n);
        else if (a == "--weapon")
            o.weapon = int(n);
        else if (a == "--hp")
            o.hp = int(n);
        else if (a == "--frames")
            o.max_frames = long(n);
        else
            usage();
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    rt::SpriteBank sprites;
    try {
        sprites.load_dir(o.assets / "sprites");
    } catch (const std::exception& err) {
        std::cerr << err.what() << "\n";
        return 1;
    }
    rt::headless::HeadlessPlatform platform;
    platform.renderer.record = false;
    rt::Engine e(platform.platform(), sprites);
    e.set_known_sounds(rt::sound_names(o.assets / "sounds"));
    // The headless platform keeps its files in memory: a simulation never
    // touches a player's save.
    e.seed(o.seed);
    game::install(e);
    e.start();
    for (int i = 0; i < game::obj_control::kSaveLoadDelay; ++i)
        e.frame(); // past the save-file load
    autopilot::Result r = autopilot::play_stage(e, o.stage, o.weapon, o.hp, o.max_frames);
    std::printf("stage=%d created=%zu kills=%.0f rating=%.0f room=%s frames=%ld peak=%d\n", r.stage,
                r.created, r.kills, r.rating, r.room.c_str(), r.frames, r.peak_instances);
    return 0;
}
