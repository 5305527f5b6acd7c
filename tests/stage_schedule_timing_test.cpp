// The real schedules as timelines: when their moments fire in the stage room.
#include "game/spawn.hpp"
#include "game/stage_driver.hpp"
#include "game_harness.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

// Frames (counted from entering the room) in which new enemies appeared.
std::vector<int> spawn_frames(test::Game& g, int frames) {
    std::set<rt::InstanceId> seen;
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
        g.run(1);
        bool fresh = false;
        g.e.each_instance([&](const rt::Instance& i) {
            if (game::is_enemy(i)) fresh = seen.insert(i.id()).second || fresh;
        });
        if (fresh) out.push_back(f);
    }
    return out;
}

TEST(ScheduleTiming, FirstMomentAfterSixtyFramesThenEveryForty) {
    test::Game g;
    g.boot_past_load();
    g.ctl().hp = 1e6;
    g.enter("lv1"); // stage 1
    EXPECT_EQ(spawn_frames(g, 185), (std::vector<int>{60, 100, 140, 180}));
}

TEST(ScheduleTiming, TrainingRoomLoopsItsSchedule) {
    test::Game g;
    g.boot_past_load();
    g.ctl().hp = 1e6;
    g.enter("lv2");
    const int period = 40 * 83 + 60; // the moment times of its 84 moments
    std::vector<int> frames = spawn_frames(g, period + 61);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 60);
    EXPECT_EQ(frames.back(), period + 60); // moment 0 again, one period later
    EXPECT_EQ(g.e.room_name(), "lv2");
    ASSERT_NE(g.e.first<game::obj_level_trng>(), nullptr);
    EXPECT_TRUE(g.e.timeline_running(*g.e.first<game::obj_level_trng>()));
}

} // namespace
