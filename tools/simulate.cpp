// Plays one stage headless, from the stage room to the result room (or to game
// over), with a simple built-in player that keeps the finger down and steers
// under the nearest enemy. Prints one line:
//   stage=S created=N kills=K rating=R room=NAME frames=F
#include "game/game.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/obj_control.hpp"
#include "game/spawn.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"
#include "runtime/sound_names.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <unistd.h>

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

// The finger: under the nearest enemy that is in the room, ahead of the plane.
void steer(rt::Engine& e) {
    const game::obj_MyPlane* plane = e.first<game::obj_MyPlane>();
    if (!plane) {
        e.input().set_pointer(false, 0, 0);
        return;
    }
    const rt::Instance* target = nullptr;
    double best = INFINITY;
    e.each_instance([&](const rt::Instance& i) {
        if (!game::is_enemy(i) || i.y < 0 || i.y > e.room_height()) return;
        double d = std::hypot(i.x - plane->x, i.y - plane->y);
        if (i.y < plane->y && d < best) {
            best = d;
            target = &i;
        }
    });
    double x = target ? target->x : e.room_width() / 2.0;
    e.input().set_pointer(true, std::clamp(x, 40.0, e.room_width() - 40.0), 560 + 128);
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
    // A save folder of its own, so a simulation never touches a player's save.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("skies-simulate-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    e.data_dir = dir;
    e.seed(o.seed);
    game::install(e);
    e.start();
    for (int i = 0; i < 10; ++i)
        e.frame(); // past the save-file load
    game::obj_control& ctl = game::control(e);
    ctl.stage = o.stage;
    ctl.bullet = o.weapon;
    ctl.hp = o.hp;
    ctl.kils = 0;
    e.goto_room("lv1");
    e.frame();

    std::set<rt::InstanceId> seen;
    long frames = 0;
    while (e.running() && e.room_name() == "lv1" && frames < o.max_frames) {
        steer(e);
        e.frame();
        ++frames;
        e.each_instance([&](const rt::Instance& i) {
            if (game::is_enemy(i)) seen.insert(i.id());
        });
    }
    // Let the controller rate the last kills.
    std::printf("stage=%d created=%zu kills=%.0f rating=%.0f room=%s frames=%ld\n", o.stage,
                seen.size(), ctl.kils, ctl.procentaj_disp, e.room_name().c_str(), frames);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
