// The controller's level-up across the edge of a level band.
#include "game_harness.hpp"

#include <gtest/gtest.h>

namespace {

// Experience enough for the next band too still gives one level: the
// level-up clears it before the next band's test.
TEST(LevelUp, AtMostOneLevelPerStepAcrossABandEdge) {
    struct Case {
        double level, expr, level_after;
    };
    for (Case c : {Case{4, 250, 5}, Case{8, 450, 9}, Case{12, 700, 13}, Case{3, 250, 4}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " expr " + std::to_string(c.expr));
        test::Game g;
        g.boot_past_load();
        g.ctl().level = c.level;
        g.ctl().expr = c.expr;
        g.run(1);
        EXPECT_EQ(g.ctl().level, c.level_after);
        EXPECT_EQ(g.ctl().expr, 0);
        EXPECT_EQ(g.played("snd_aword"), 1);
        g.run(1);
        EXPECT_EQ(g.ctl().level, c.level_after);
    }
}

// Five stages a tier, the first and last stage of each, and on past the last
// stage to tier 10; a stage beyond them keeps the tier it had.
TEST(StageTier, RunsToTenPastTheLastStage) {
    struct Case {
        double stage, tier;
    };
    const Case cases[] = {{1, 1},  {5, 1},  {5.5, 1}, {6, 2},   {10, 2},    {11, 3},
                          {15, 3}, {16, 4}, {20, 4},  {21, 5},  {25, 5},    {26, 6},
                          {29, 6}, {30, 6}, {31, 7},  {35, 7},  {36, 8},    {40.5, 8},
                          {41, 9}, {45, 9}, {46, 10}, {50, 10}, {50.9, 10}, {51, 10}};
    test::Game g;
    g.boot_past_load();
    for (const Case& c : cases) {
        g.ctl().stage = c.stage;
        g.run(1);
        EXPECT_EQ(g.ctl().stage_disp, c.tier) << "stage " << c.stage;
    }
}

} // namespace
