// The road of a stage room: driver, falling banners, the marker, the result room.
#include "game/banners.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/stage_driver.hpp"
#include "game_harness.hpp"
#include "stages/stages.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

// A short schedule standing in for a stage's: its one moment is the end moment.
rt::Timeline closing_schedule(bool last_stage) {
    rt::Timeline tl;
    tl.name = "test_end";
    tl.moments.push_back({5, [last_stage](rt::Instance& driver) {
                              rt::Engine& e = driver.engine();
                              e.create<obj_stages2>(64, -192);
                              if (last_stage)
                                  e.create<obj_complit_fin>(64, -96);
                              else
                                  e.create<obj_complete>(64, -96);
                          }});
    return tl;
}

struct StageRoad : testing::Test {
    test::Game g;
    void start_stage(int stage, bool with_plane = true) {
        g.boot_past_load();
        g.ctl().stage = stage;
        g.e.add_timeline(stages::schedule_number(stage), closing_schedule(stage == 30));
        g.enter("lv1");
        if (with_plane && g.e.count<obj_MyPlane>() == 0) g.e.create<obj_MyPlane>(256, 560);
        if (!with_plane) g.e.destroy_all<obj_MyPlane>();
    }
};

TEST_F(StageRoad, BannersRestOnTheMarkerAndTheResultRoomFollows) {
    start_stage(3);
    g.ctl().hp = 2;
    obj_complete* banner = nullptr;
    int frames = 0;
    while (frames < 200) {
        g.run(1);
        ++frames;
        banner = g.e.first<obj_complete>();
        if (banner && banner->vspeed() == 0) break;
    }
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->vspeed(), 0);
    EXPECT_EQ(g.e.count<obj_banner_stop>(), 0);
    auto* number = g.e.first<obj_stages2>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->vspeed(), 0);
    EXPECT_EQ(banner->y - number->y, 96);
    EXPECT_EQ(number->image_index, 3);
    g.run(59);
    EXPECT_EQ(g.e.room_name(), "lv1");
    g.run(1);
    EXPECT_EQ(g.e.room_name(), "rm_stage_end");
    EXPECT_EQ(g.ctl().hp, 4);
}

TEST_F(StageRoad, WithoutAPlaneTheBannersFallPast) {
    start_stage(3, false);
    g.run(400);
    EXPECT_EQ(g.e.room_name(), "lv1");
    EXPECT_EQ(g.e.count<obj_banner_stop>(), 1);
    ASSERT_NE(g.e.first<obj_complete>(), nullptr);
    EXPECT_GT(g.e.first<obj_complete>()->y, 704);
}

TEST_F(StageRoad, StageThirtyEndsThroughTheFinalBanner) {
    start_stage(30);
    g.run(200);
    EXPECT_EQ(g.e.room_name(), "rm_stage_end");
}

TEST_F(StageRoad, PlaneLostDuringTheRestStillReachesTheResult) {
    start_stage(3);
    for (int i = 0;
         i < 200 && !(g.e.first<obj_complete>() && g.e.first<obj_complete>()->vspeed() == 0); ++i)
        g.run(1);
    g.e.destroy_all<obj_MyPlane>();
    g.run(60);
    EXPECT_EQ(g.e.room_name(), "rm_stage_end");
    EXPECT_EQ(g.ctl().hp, 4);
}

TEST(StageDriver, StagesOutsideOneToThirtyStartNothing) {
    for (double stage : {0.0, 31.0, 2.5, -1.0}) {
        test::Game g;
        g.boot_past_load();
        g.ctl().stage = stage;
        g.enter("lv1");
        auto* driver = g.e.first<obj_level1>();
        ASSERT_NE(driver, nullptr);
        EXPECT_FALSE(g.e.timeline_running(*driver)) << stage;
    }
}

TEST(StageBanners, StageNumberShowsThenRisesAway) {
    test::Game g;
    g.boot_past_load();
    g.ctl().stage = 12;
    g.e.add_timeline(stages::schedule_number(12), closing_schedule(false));
    g.enter("lv1");
    auto* banner = g.e.first<obj_stages1>();
    ASSERT_NE(banner, nullptr);
    g.run(1);
    EXPECT_EQ(banner->image_index, 12);
    EXPECT_EQ(banner->y, 256);
    g.run(30);
    EXPECT_LT(banner->y, 256);
    g.run(100);
    EXPECT_EQ(g.e.count<obj_stages1>(), 0);
}

} // namespace
