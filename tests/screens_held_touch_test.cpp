// A finger that is still down when the game changes rooms on its own (stage
// end, game over) belongs to the room it was pressed in: lifting it over the
// new room's buttons or keys does nothing; a new touch there acts as usual.
#include "game/menus.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/obj_gameO.hpp"
#include "screens_harness.hpp"
#include "stages/stages.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game;

struct Point {
    double x, y;
};

// How many frames of the new room the finger stays down before it lifts:
// lifted in the very first frame, just after, and once the room is settled.
constexpr int kHeldFor[] = {0, 1, 110};

struct HeldGame {
    test::Game g;
    std::size_t sounds_at_change = 0;

    explicit HeldGame(double stage) {
        g.boot_past_load();
        test::quiet_schedules(g);
        g.ctl().stage = stage;
    }
    // Holds the finger at `p` from the current room until the game has gone
    // into `room` and `frames` frames of it have run, then lifts it.
    void hold_into(Point p, const std::string& room, int frames) {
        g.touch(p.x, p.y);
        for (int i = 0; i < 600 && g.e.room_name() != room; ++i)
            g.run(1);
        ASSERT_EQ(g.e.room_name(), room);
        sounds_at_change = g.platform.audio.calls.size();
        g.run(frames);
        g.lift();
        g.run(1);
    }
    bool clicked_since_change() const {
        for (const std::string& s : test::sounds_since(g, sounds_at_change))
            if (s == "snd__click" || s == "snd_cancel") return true;
        return false;
    }
    void tap(Point p) { g.tap(p.x, p.y); }
};

TEST(HeldTouch, StageEndRetryIsNotTakenByTheFingerThatSteered) {
    constexpr Point kRetry{144, 590};
    for (int held : kHeldFor) {
        SCOPED_TRACE(held);
        HeldGame h(3);
        h.g.e.add_timeline(stages::schedule_number(3), test::short_stage());
        h.g.enter("lv1");
        h.g.ctl().kils = 40;
        h.hold_into(kRetry, "rm_stage_end", held);
        EXPECT_EQ(h.g.e.room_name(), "rm_stage_end");
        EXPECT_EQ(h.g.ctl().kils, 40);
        EXPECT_FALSE(h.clicked_since_change());
        h.tap(kRetry);
        EXPECT_EQ(h.g.e.room_name(), "lv1");
        EXPECT_EQ(h.g.ctl().kils, 0);
    }
}

TEST(HeldTouch, GameOverShopKeysIgnoreTheFingerFromThePlay) {
    struct Case {
        const char* key;
        Point at;
        const char* tapped_to;
    };
    const Case cases[] = {{"next", {240, 584}, "lv1"}, {"back", {464, 664}, "rm_main"}};
    for (const Case& c : cases) {
        for (int held : kHeldFor) {
            SCOPED_TRACE(std::string(c.key) + " held " + std::to_string(held));
            HeldGame h(6);
            h.g.enter("lv1");
            h.g.ctl().kils = 17;
            h.g.e.destroy_all<obj_MyPlane>(); // turned into its explosion
            h.g.e.create<obj_gameO>(64, 320);
            h.hold_into(c.at, "rm_buy", held);
            EXPECT_EQ(h.g.e.room_name(), "rm_buy");
            EXPECT_FALSE(h.g.e.input().key_down(rt::Key::space));
            EXPECT_EQ(h.g.ctl().kils, 17);
            EXPECT_FALSE(std::filesystem::exists(h.g.save_file()));
            EXPECT_FALSE(h.clicked_since_change());
            h.tap(c.at);
            EXPECT_EQ(h.g.e.room_name(), c.tapped_to);
            EXPECT_EQ(h.g.ctl().kils, 0);
            EXPECT_EQ(test::saved(h.g, "stage"), 6);
        }
    }
}

TEST(HeldTouch, TrainingGameOverMenuButtonsIgnoreTheFingerFromThePlay) {
    using Acted = bool (*)(const test::Game&);
    const Acted store = [](const test::Game& g) { return g.platform.urls.requested.size() == 1; };
    const Acted exit = [](const test::Game& g) { return !g.e.running(); };
    const Acted asks = [](const test::Game& g) { return g.e.count<obj_are_you>() == 1; };
    struct Case {
        Point at;
        Acted acted;
    };
    // Two points on the first store button, exit, and new game (which asks,
    // with a stage to lose).
    const Case cases[] = {
        {{100, 670}, store}, {{96, 656}, store}, {{368, 216}, exit}, {{144, 128}, asks}};
    for (const Case& c : cases) {
        for (int held : kHeldFor) {
            SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y) + " held " +
                         std::to_string(held));
            HeldGame h(4);
            h.g.enter("lv2");
            h.g.e.destroy_all<obj_MyPlane>();
            h.g.e.create<obj_gameO>(64, 320);
            h.hold_into(c.at, "rm_main", held);
            EXPECT_EQ(h.g.e.room_name(), "rm_main");
            EXPECT_FALSE(store(h.g) || exit(h.g) || asks(h.g));
            EXPECT_FALSE(h.clicked_since_change());
            h.tap(c.at);
            EXPECT_TRUE(c.acted(h.g));
        }
    }
}

} // namespace
