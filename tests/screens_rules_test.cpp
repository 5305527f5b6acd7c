// Screen rules seen only over several frames or several steps: every rating
// drawn as its frame, a next button pressed before it opens, both planes in
// one shop visit, the panel's animation and the mission buttons' click.
#include "game/menus.hpp"
#include "game/obj_set.hpp"
#include "game/result_screen.hpp"
#include "game/shop.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

constexpr double kNextX = 368, kNextY = 592; // inside obj_next2

TEST(ResultRating, EachRatingIsDrawnAsItsOwnFrame) {
    // Kills at stage 1 (tier 1) for ratings 0 to 20: p = 50 - kills.
    const double kills_for[] = {0,  4,  6,  9,  11, 14, 16, 19, 21, 24, 26,
                                29, 31, 34, 36, 39, 41, 44, 46, 47, 50};
    for (int rating = 0; rating <= 20; ++rating) {
        SCOPED_TRACE("rating " + std::to_string(rating));
        test::Game g;
        g.boot_past_load();
        g.ctl().kils = kills_for[rating];
        g.enter("rm_stage_end");
        g.run(105); // the rating stops on its frame
        g.run(1);
        auto calls = test::drawn(g, "spr_procentaj");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].frame, rating);
        EXPECT_DOUBLE_EQ(calls[0].fill, rating / 20.0);
        EXPECT_EQ(calls[0].x, 64);
        EXPECT_EQ(calls[0].y, 416);
    }
}

TEST(ResultNext, PressedWhileLockedAndReleasedOnceOpenItAdvances) {
    test::Game g;
    g.boot_past_load();
    test::quiet_schedules(g);
    g.ctl().stage = 4;
    g.ctl().kils = 50;
    g.enter("rm_stage_end");
    g.run(100);
    g.touch(kNextX, kNextY);
    g.run(1); // pressed at frame 101: refused
    EXPECT_EQ(g.played("snd_cancel"), 1);
    g.run(10); // held while the rating opens it at frame 105
    ASSERT_EQ(g.e.first<obj_next2>()->image_index, 1);
    g.lift();
    g.run(1);
    EXPECT_EQ(g.e.room_name(), "rm_buy");
    EXPECT_EQ(g.ctl().stage, 5);
    EXPECT_EQ(g.ctl().kils, 0);
    EXPECT_EQ(test::saved(g, "stage"), 5);
    EXPECT_EQ(g.played("snd__click"), 0); // the press was refused; the release makes no sound
}

TEST(Shop, PlaneTwoThenPlaneThreeInOneVisit) {
    constexpr double kPlane2X = 320, kPlane3X = 448, kPlaneY = 128;
    constexpr double kUpgradeX = 96, kUpgradeY = 584;
    test::Game g;
    g.boot_past_load();
    test::quiet_schedules(g);
    g.e.score = 75002;
    g.ctl().level = 10;
    g.enter("rm_buy");
    g.run(1);
    auto buy = [&](double x) {
        g.tap(x, kPlaneY);
        const std::size_t from = g.platform.audio.calls.size();
        g.tap(kUpgradeX, kUpgradeY);
        g.run(1); // the items' next step
        return test::sounds_since(g, from);
    };
    auto offered = [&] {
        std::vector<double> frames;
        g.e.each<obj_ships>([&](obj_ships& s) { frames.push_back(s.image_index); });
        return frames;
    };
    const std::vector<std::string> bought{"snd__click", "snd_upgrade"};
    EXPECT_EQ(buy(kPlane2X), bought);
    EXPECT_EQ(g.ctl().ship, 2);
    EXPECT_EQ(g.e.score, 50002);
    EXPECT_EQ(offered(), std::vector<double>{2}); // plane 3 still on offer
    EXPECT_EQ(buy(kPlane3X), bought);
    EXPECT_EQ(g.ctl().ship, 3);
    EXPECT_EQ(g.e.score, 2);
    EXPECT_TRUE(offered().empty());
}

TEST(HudPanel, AnimatesAFrameAStepThroughItsFourFrames) {
    for (const char* room : {"rm_buy", "lv1"}) {
        SCOPED_TRACE(room);
        test::Game g;
        g.boot_past_load();
        test::quiet_schedules(g);
        g.enter(room);
        std::vector<int> frames;
        for (int i = 0; i < 9; ++i) {
            g.run(1);
            auto calls = test::drawn(g, "spr_hud_panel");
            ASSERT_EQ(calls.size(), 1u);
            frames.push_back(calls[0].frame);
        }
        EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    }
}

// Every mission button, 1 to 18, clicks in its press frame and enters its
// room, lv1 to lv18, on the release; a mission picture is silent.
TEST(Missions, AButtonClicksWhenPressedAndActsWhenReleased) {
    for (int mission = 1; mission <= 18; ++mission) {
        SCOPED_TRACE(mission);
        test::Game g;
        g.boot_past_load();
        test::quiet_schedules(g);
        g.enter("rm_misiuni");
        obj_misiuniA* button = nullptr;
        g.e.each<obj_misiuniA>([&](obj_misiuniA& m) {
            if (m.image_index == mission) button = &m;
        });
        ASSERT_NE(button, nullptr);
        g.touch(button->x + 48, button->y + 32);
        g.run(1);
        EXPECT_EQ(g.played("snd__click"), 1);
        EXPECT_EQ(g.e.room_name(), "rm_misiuni");
        g.lift();
        g.run(1);
        EXPECT_EQ(g.e.room_name(), "lv" + std::to_string(mission));
        EXPECT_EQ(g.played("snd__click"), 1);
    }
    test::Game g;
    g.boot_past_load();
    g.enter("rm_misiuni");
    const obj_misiuniB& picture = *g.e.first<obj_misiuniB>();
    const std::size_t from = g.platform.audio.calls.size();
    g.tap(picture.x + 48, picture.y + 12);
    EXPECT_TRUE(test::sounds_since(g, from).empty());
    EXPECT_EQ(g.e.room_name(), "rm_misiuni");
}

} // namespace
