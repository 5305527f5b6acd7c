// A long run of the whole game headless with a restless player: fingers down,
// dragged and lifted anywhere, bomb taps and keys at random, and every so
// often a jump into the training room or a stage with random progress. It
// looks for crashes and memory faults (the sanitizer build runs it), runaway
// instance counts, memory that keeps growing, and state leaving its range.
//
// SKIES_SOAK_FRAMES sets the length (100,000 by default); the figures are
// printed at the end, and the memory the run holds must stay flat.
#include "game_harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SKIES_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKIES_ASAN 1
#endif
#endif
#if SKIES_ASAN
// The sanitizer's own count; declared here, as gcc ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

long frames_to_run() {
    const char* v = std::getenv("SKIES_SOAK_FRAMES");
    long n = v ? std::strtol(v, nullptr, 10) : 0;
    return n > 0 ? n : 100000;
}

// The process's resident memory in KiB, where the system tells it.
long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The memory the run holds, in KiB: the resident memory; under AddressSanitizer,
// whose quarantine keeps freed blocks resident on purpose (the resident memory
// climbs until it is full), the heap its allocator has handed out and not had
// back.
long held_kib() {
#if SKIES_ASAN
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return resident_kib();
#endif
}

struct RestlessPlayer {
    std::mt19937_64 dice;
    bool down = false;
    double x = 256, y = 560;

    explicit RestlessPlayer(std::uint64_t seed) : dice(seed) {}

    double real(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(dice); }
    bool chance(double p) { return real(0, 1) < p; }

    void act(test::Game& g) {
        if (chance(0.01)) { // a bomb tap
            g.touch(386, 664);
            down = false;
            return;
        }
        if (!down && chance(0.05)) {
            down = true;
            x = real(-20, 532); // now and then just outside the room
            y = real(-20, 724);
        } else if (down && chance(0.02)) {
            down = false;
        } else if (down) {
            x += real(-12, 12);
            y += real(-12, 12);
        }
        if (down)
            g.touch(x, y);
        else
            g.lift();
        if (chance(0.005)) {
            auto key = static_cast<rt::Key>(dice() % rt::kKeyCount);
            g.e.input().set_key(key, !g.e.input().key_down(key));
        }
    }
};

TEST(Soak, ARestlessPlayerThroughEveryRoomBreaksNothing) {
    const long frames = frames_to_run();
    RestlessPlayer player(11);
    // The exit button ends a game; the player then starts another.
    auto game = std::make_unique<test::Game>(7);
    game->boot();
    int games = 1;
    const long rss_start = resident_kib();
    std::vector<long> held; // sampled a hundred times through the run
    const long sample_every = std::max(1L, frames / 100);
    int most_instances = 0;
    int in_menus = 0;
    std::map<std::string, long> rooms; // frames spent in each
    for (long f = 0; f < frames; ++f) {
        if (!game->e.running()) {
            game = std::make_unique<test::Game>(7 + games++);
            game->boot();
        }
        test::Game& g = *game;
        // After a while in the menus, a jump to where play happens; the
        // stages and training run until they end by themselves.
        const std::string& now = g.e.room_name();
        if (now == "lv1" || now == "lv2")
            in_menus = 0;
        else if (++in_menus >= 600) {
            in_menus = 0;
            game::obj_control& c = g.ctl();
            if (player.chance(0.3)) {
                g.e.goto_room("lv2");
            } else {
                c.stage = double(1 + player.dice() % 30);
                c.bullet = double(player.dice() % 13);
                c.ship = double(1 + player.dice() % 3);
                c.hp = double(4 + player.dice() % 13);
                c.kils = 0;
                g.e.goto_room("lv1");
            }
        }
        player.act(g);
        g.run(1);
        ++rooms[g.e.room_name()];
        most_instances = std::max(most_instances, g.e.instance_count());
        ASSERT_LT(g.e.instance_count(), 3000) << "frame " << f << " in " << g.e.room_name();
        const game::obj_control& c = g.ctl();
        ASSERT_TRUE(c.stage >= 1 && c.stage <= 30) << "frame " << f << ": stage " << c.stage;
        ASSERT_TRUE(c.bullet >= 0 && c.bullet <= 12) << "frame " << f << ": bullet " << c.bullet;
        ASSERT_TRUE(c.hp <= 16) << "frame " << f << ": hp " << c.hp;
        ASSERT_TRUE(std::isfinite(g.e.score)) << "frame " << f;
        // The recording platform keeps every sound and ads call: forget them.
        g.platform.audio.calls.clear();
        g.platform.scripted_ads.log.clear();
        if (f % sample_every == 0) held.push_back(held_kib());
    }
    const long rss_end = resident_kib();
    for (const char* room : {"lv1", "lv2", "rm_main", "rm_buy", "rm_stage_end"})
        EXPECT_TRUE(rooms.count(room)) << "never reached " << room;
    std::ostringstream rooms_seen;
    for (const auto& [room, n] : rooms)
        rooms_seen << ' ' << room << ' ' << n;
    std::cout << "soak: " << frames << " frames in " << games << " games, most instances "
              << most_instances << ", resident memory " << rss_start << " KiB at the start and "
              << rss_end << " KiB at the end; rooms" << rooms_seen.str() << "\n";

    // The memory held stays flat once the first quarter has warmed the run up:
    // the last quarter's peak lies within kGrowthKib of the first's. Runs of
    // 100,000 frames stay within about 100 KiB, resident or in the sanitizer's
    // heap; a leak of 40 bytes a frame crosses the bound.
    constexpr long kGrowthKib = 1024;
    const std::size_t quarter = held.size() / 4;
    if (quarter == 0) return; // too short a run to judge
    const long first = *std::max_element(held.begin(), held.begin() + quarter);
    const long last = *std::max_element(held.end() - quarter, held.end());
    EXPECT_LT(last - first, kGrowthKib)
        << "memory held grew from " << first << " KiB to " << last << " KiB";
}

} // namespace
