// Renders sounds of the manifests to WAV files, to listen to or to inspect
// (with sox, say), and times how long each takes to make.
//   render_sound [--assets DIR] [--times N] OUT_DIR [SOUND...]
// With no sound named, renders every one. Prints per sound its length, peak,
// and the median time of N renders.

#include "game/asset_folder.hpp"
#include "runtime/synth.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

int usage() {
    std::cerr << "usage: render_sound [--assets DIR] [--times N] OUT_DIR [SOUND...]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = SKIES_ASSETS_DIR;
    int times = 1;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--times" && i + 1 < argc) {
            times = std::max(1, std::atoi(argv[++i]));
        } else if (a.rfind("--", 0) == 0) {
            return usage();
        } else {
            args.push_back(a);
        }
    }
    if (args.empty()) return usage();
    std::filesystem::path out_dir = args[0];
    std::vector<std::string> wanted(args.begin() + 1, args.end());
    try {
        std::filesystem::create_directories(out_dir);
        for (const rt::SoundRecipe& recipe : rt::read_sounds(assets / game::kSoundsFolder)) {
            if (!wanted.empty() &&
                std::find(wanted.begin(), wanted.end(), recipe.name) == wanted.end())
                continue;
            std::vector<double> ms;
            std::vector<float> samples;
            for (int k = 0; k < times; ++k) {
                auto start = std::chrono::steady_clock::now();
                samples = rt::synthesize(recipe, kRate);
                ms.push_back(std::chrono::duration<double, std::milli>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
            }
            std::sort(ms.begin(), ms.end());
            float peak = 0;
            for (float s : samples)
                peak = std::max(peak, std::abs(s));
            std::ofstream(out_dir / (recipe.name + ".wav"), std::ios::binary)
                << rt::wav_image(samples, kRate);
            std::printf("%-16s %8.2f s  peak %.3f  median %.1f ms of %d\n", recipe.name.c_str(),
                        double(samples.size()) / kRate, peak, ms[ms.size() / 2], times);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
