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

} // namespace
