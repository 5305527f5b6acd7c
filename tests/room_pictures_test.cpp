// The renderers make a room's pictures before its first frame and those of the
// rooms that can follow ahead of need: every picture a room draws must be one
// it names at its start, and every room the game goes to one that the room it
// leaves leads to. The game is played through every stage, the training, the
// shop, the result screen and the menus (a restless finger on the buttons).
#include "game_harness.hpp"
#include "runtime/ads_local.hpp"
#include "tools/autopilot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

struct Watch {
    test::Game& g;
    std::string room;
    bool jumped = false; // the test, not the game, asked for the next room
    std::map<std::string, std::set<std::string>> unnamed; // room -> pictures it drew unnamed
    std::set<std::string> moves;                          // "from -> to" not led to

    explicit Watch(test::Game& game) : g(game) {}

    const std::vector<std::string>& leads_to(const std::string& name) const {
        return g.e.room_def(g.e.room_by_name(name)).leads_to;
    }

    void frame() {
        rt::headless::RecordingRenderer& r = g.platform.renderer;
        g.run(1);
        for (const std::string& p : r.unprepared)
            unnamed[room].insert(p);
        r.unprepared.clear();
        const std::string& now = g.e.room_name();
        if (now != room && !room.empty() && !jumped) {
            const std::vector<std::string>& next = leads_to(room);
            if (std::find(next.begin(), next.end(), now) == next.end())
                moves.insert(room + " -> " + now);
        }
        if (now != room) jumped = false;
        room = now;
    }
    void jump(const std::string& to) {
        g.e.goto_room(to);
        jumped = true;
        frame();
    }

    // Plays the stage on the built-in player until the game leaves the stage
    // room, then a while in the room it went to.
    void play_stage(int stage, int weapon, double hp, double ship) {
        game::control(g.e).ship = ship;
        autopilot::enter_stage(g.e, stage, weapon, hp);
        jumped = true;
        frame();
        for (long f = 0; f < autopilot::kStageFrameLimit && room == game::kStageRoom; ++f) {
            autopilot::steer(g.e);
            frame();
        }
        g.lift();
        for (int f = 0; f < 150; ++f)
            frame();
        tap_around(4);
    }

    // Taps on the buttons (anything with a box) at random, `taps` times,
    // wherever they lead; a little play in a stage they lead to ends it.
    std::mt19937_64 dice{5};
    std::map<std::string, int> visited;
    void tap_around(int taps) {
        for (int tap = 0; tap < taps && g.e.running() && !game::is_stage_room(room); ++tap) {
            std::vector<rt::Box> boxes;
            g.e.each_instance([&](const rt::Instance& i) {
                rt::Box b;
                // The exit button would end the game.
                if (i.visible && i.collision_box(b) && std::string(i.type().name) != "obj_exit")
                    boxes.push_back(b);
            });
            if (boxes.empty()) break;
            const rt::Box& b = boxes[dice() % boxes.size()];
            g.touch((b.left + b.right) / 2, (b.top + b.bottom) / 2);
            frame();
            g.lift();
            for (int f = 0; f < 20 && g.e.running(); ++f)
                frame();
            ++visited[room];
        }
        for (int f = 0; f < 300 && g.e.running() && game::is_stage_room(room); ++f)
            frame();
    }

    std::string report() const {
        std::ostringstream out;
        for (const auto& [where, pictures] : unnamed) {
            out << where << " draws, unnamed:";
            for (const std::string& p : pictures)
                out << ' ' << p;
            out << '\n';
        }
        for (const std::string& m : moves)
            out << "goes " << m << " without leading there\n";
        return out.str();
    }
};

TEST(RoomPictures, EveryRoomNamesWhatItDrawsAndWhereItLeads) {
    // The house ads draw too: the banner and the shop's full-screen card.
    rt::LocalAds ads = game::make_ads(test::game_assets());
    test::Game g(3, rt::OsType::linux, &ads);
    g.platform.renderer.record = false;
    Watch w(g);
    g.boot();
    w.room = g.e.room_name();
    for (int f = 0; f < game::obj_control::kSaveLoadDelay + 60; ++f)
        w.frame();

    for (int stage = 1; stage <= 30; ++stage)
        w.play_stage(stage, 12, 999, 1 + stage % 3);
    w.play_stage(7, 0, 1, 2); // shot down: to the shop
    w.jump(game::kTrainingRoom);
    for (int f = 0; f < 30 * 60 && w.room == game::kTrainingRoom; ++f)
        w.frame();

    // From the main menu now and then, taps on whatever has a box.
    for (int round = 0; round < 40 && g.e.running(); ++round) {
        w.jump(game::kMainRoom);
        w.tap_around(12);
    }
    for (const char* room : {game::kShopRoom, game::kStageRoom, game::kTrainingRoom})
        EXPECT_TRUE(w.visited.count(room)) << "the taps never reached " << room;
    EXPECT_EQ(w.report(), "");
}

} // namespace
