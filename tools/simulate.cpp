// Plays one stage headless, from the stage room to the result room (or to game
// over), with the built-in player of autopilot.hpp. Prints one line:
//   stage=S created=N kills=K rating=R room=NAME frames=F peak=P
#include "autopilot.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Turns the command line into one simulated stage and one printed line. The parser overwrites
// these defaults with the options given, then main loads the assets, plays the stage and prints
// the outcome. A bad command line exits with 2 before anything is loaded, and an exception gives 1
// with its message on standard error.
struct Options {
    int stage = 1;
    std::uint64_t seed = 1;
    int weapon = 0;
    int hp = 4;
    long max_frames = autopilot::kStageFrameLimit;
    std::filesystem::path assets = SKIES_ASSETS_DIR;
};

void usage() {
    std::cerr << "usage: simulate [--stage N] [--seed N] [--weapon N] [--hp N] [--frames N]"
                 " [--assets DIR]\n";
    // Does not return, and parse relies on that: nothing after its calls handles the bad input.
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Every option takes a value, so arguments are read in pairs and a lone last one is
        // refused.
        if (i + 1 >= argc) usage();
        std::string v = argv[++i];
        char* end = nullptr;
        long long n = std::strtoll(v.c_str(), &end, 10);
        if (a == "--assets") {
            o.assets = v;
            continue;
        }
        // Text left after the number, as in 12x, is refused. A folder never gets here, since its
        // branch continues first.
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
    try {
        const game::Assets assets = game::load_assets(o.assets, std::cerr);
        // The temporary string lives until the full expression ends, so its c_str() stays valid
        // during puts.
        std::puts(autopilot::outcome_line(autopilot::simulate_stage(assets, o.seed, o.stage,
                                                                    o.weapon, o.hp, o.max_frames))
                      .c_str());
    } catch (const std::exception& err) {
        std::cerr << err.what() << "\n";
        return 1;
    }
    return 0;
}
