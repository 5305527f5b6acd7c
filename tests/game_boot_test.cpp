/*
 * Boots a headless game and checks its first room, its single controller and its room table.
 */
#include "game_harness.hpp"

#include <gtest/gtest.h>

TEST(GameBoot, StartsInTheLoadingRoomWithOneController) {
    test::Game g;
    g.boot();
    EXPECT_EQ(g.e.room_name(), "rm_loading");
    EXPECT_EQ(g.e.count<game::obj_control>(), 1);
    EXPECT_EQ(g.e.room_count(), 23);
    EXPECT_EQ(g.e.room_def(3).name, "lv2");
}
