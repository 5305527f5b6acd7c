// Whole stages played by the built-in player, from the first wave to the
// result room, and the end of the game.
#include "game/result_screen.hpp"
#include "game_harness.hpp"
#include "tools/autopilot.hpp"

#include <gtest/gtest.h>

namespace {

constexpr long kMaxFrames = 30 * 60 * 10;

autopilot::Result play(test::Game& g, int stage, int weapon = 12, double hp = 999) {
    g.boot_past_load();
    return autopilot::play_stage(g.e, stage, weapon, hp, kMaxFrames);
}

TEST(WholeStages, EveryTierPlaysToTheResultRoom) {
    struct Case {
        int stage;
        std::size_t enemies;
    };
    for (Case c : {Case{1, 50}, Case{10, 100}, Case{11, 150}, Case{16, 201}, Case{20, 201},
                   Case{21, 250}, Case{26, 296}, Case{30, 300}}) {
        test::Game g(7);
        autopilot::Result r = play(g, c.stage);
        EXPECT_EQ(r.room, "rm_stage_end") << "stage " << c.stage;
        EXPECT_EQ(r.created, c.enemies) << "stage " << c.stage;
        EXPECT_GE(r.rating, 10) << "stage " << c.stage;
    }
}

// A golden case: no rule makes the built-in player down every enemy, but on
// this seed it does, and only a stage where all are downed reaches kills above
// full marks. A change to the game's dice or to the built-in player may make
// this seed miss one; then pick another seed that downs all 201 (tools/simulate
// --stage 16 --seed N --weapon 12 --hp 999 prints kills=201) and review why.
constexpr std::uint64_t kSeedDowningAllOfStage16 = 2;

TEST(WholeStages, AllTwoHundredAndOneDestroyedRateFullMarks) {
    test::Game g(kSeedDowningAllOfStage16);
    autopilot::Result r = play(g, 16);
    ASSERT_EQ(r.kills, 201) << "the golden seed no longer downs every enemy";
    g.run(1);
    EXPECT_EQ(g.ctl().procentaj_disp, 20);
}

TEST(WholeStages, LosingThePlaneLeadsToTheShop) {
    test::Game g(2);
    autopilot::Result r = play(g, 10, 0, 1);
    EXPECT_EQ(r.room, "rm_buy");
    EXPECT_EQ(g.ctl().stage, 10);
    EXPECT_EQ(g.ctl().hp, 4);
}

TEST(WholeStages, PassingStageThirtyLeadsBackToTheMainMenu) {
    test::Game g(7);
    autopilot::Result r = play(g, 30);
    ASSERT_EQ(r.room, "rm_stage_end");
    g.run(120); // the rating settles and the next button opens
    auto* next = g.e.first<game::obj_next2>();
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->image_index, 1);
    EXPECT_NE(g.e.first<game::obj_congradulation>(), nullptr);
    rt::Box b;
    ASSERT_TRUE(next->collision_box(b));
    g.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    g.run(1);
    EXPECT_EQ(g.e.room_name(), "rm_main");
    EXPECT_EQ(g.ctl().stage, 30);
}

} // namespace
