// The road of a stage room: driver, falling banners, the marker, the result room.
#include "game/banners.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/stage_driver.hpp"
#include "game_harness.hpp"
#include "stages/stages.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace game;

// A short schedule standing in for a stage's: its one moment is the end moment.
rt::Timeline closing_schedule(bool last_stage) {
    rt::Timeline tl;
    tl.name = "test_end";
    // The number starts 96 above the completion banner (-192 against -96), a gap that the landing
    // test measures again.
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

// Kept apart from the fixture so that a plain TEST can build a new game on each pass of a loop.
struct StageRun {
    test::Game g;
    void start_stage(int stage, int planes = 1) {
        g.boot_past_load();
        g.ctl().stage = stage;
        // The stage and its schedule are in place before the room is entered, so the driver finds
        // both when it starts.
        g.e.add_timeline(stage - 1, closing_schedule(stage == 30));
        g.enter("lv1");
        // Planes already in the room are removed so that the count is exactly the one asked for;
        // two planes stand at x 256 and 156.
        g.e.destroy_all<obj_MyPlane>();
        for (int i = 0; i < planes; ++i)
            g.e.create<obj_MyPlane>(256 - 100 * i, 560);
    }
};
struct StageRoad : testing::Test, StageRun {};

TEST_F(StageRoad, BannersRestOnTheMarkerAndTheResultRoomFollows) {
    start_stage(3);
    // Starts below 4, so the final check proves that hp was raised on the way to the result room.
    g.ctl().hp = 2;
    obj_complete* banner = nullptr;
    int frames = 0;
    // Steps one frame at a time to stop on the very frame of landing, because the 59 and 1 frames
    // below are counted from it. The limit of 200 ends the loop if the banner never rests.
    while (frames < 200) {
        g.run(1);
        ++frames;
        banner = g.e.first<obj_complete>();
        if (banner && banner->vspeed() == 0) break;
    }
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->vspeed(), 0);
    // Landing uses up the marker; when the banners fall past, it is still there.
    EXPECT_EQ(g.e.count<obj_banner_stop>(), 0);
    auto* number = g.e.first<obj_stages2>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->vspeed(), 0);
    // The starting gap of 96 is unchanged, so both banners stopped together and neither drifted.
    EXPECT_EQ(banner->y - number->y, 96);
    EXPECT_EQ(number->image_index, 3);
    // The rest lasts 60 frames: after 59 the stage room is still showing, and the next frame
    // changes it.
    g.run(59);
    EXPECT_EQ(g.e.room_name(), "lv1");
    g.run(1);
    EXPECT_EQ(g.e.room_name(), "rm_stage_end");
    EXPECT_EQ(g.ctl().hp, 4);
}

// The banner rests only while there is exactly one plane.
TEST(StageRoadPlanes, WithoutExactlyOnePlaneTheBannersFallPast) {
    for (int planes : {0, 2}) {
        SCOPED_TRACE(std::to_string(planes) + " planes");
        StageRun r;
        r.start_stage(3, planes);
        r.g.run(400);
        EXPECT_EQ(r.g.e.room_name(), "lv1");
        EXPECT_EQ(r.g.e.count<obj_banner_stop>(), 1);
        ASSERT_NE(r.g.e.first<obj_complete>(), nullptr);
        EXPECT_GT(r.g.e.first<obj_complete>()->y, 704);
    }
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
    // The plane goes only after the banner has landed, so the need for exactly one plane applies
    // at the landing and not during the 60 frames of rest.
    g.e.destroy_all<obj_MyPlane>();
    g.run(60);
    EXPECT_EQ(g.e.room_name(), "rm_stage_end");
    EXPECT_EQ(g.ctl().hp, 4);
}

// Every stage starts its own schedule, number stage - 1, once; the training
// room starts number 33 and loops it.
TEST(StageDriver, EachStageStartsItsScheduleOnceAndTrainingLoops) {
    auto run_room = [](const char* room, double stage) {
        test::Game g;
        g.boot_past_load();
        std::vector<int> started; // schedule numbers, once per moment fired
        // Every schedule from 0 to 33 is replaced by a probe that records its own number at
        // moments 1 and 3. One pass leaves two entries, so stage 12 gives {11, 11}, and a wrong
        // schedule shows up by its number.
        for (int n = 0; n <= 33; ++n) {
            auto mark = [n, &started](rt::Instance&) { started.push_back(n); };
            g.e.add_timeline(n, rt::Timeline{"probe", {{1, mark}, {3, mark}}});
        }
        g.ctl().stage = stage;
        g.enter(room);
        // Runs well past moment 3, so a stage schedule that repeated would add entries beyond the
        // expected two.
        g.run(20);
        return started;
    };
    for (int stage = 1; stage <= 30; ++stage)
        EXPECT_EQ(run_room("lv1", stage), (std::vector<int>{stage - 1, stage - 1}))
            << "stage " << stage;
    const std::vector<int> training = run_room("lv2", 1);
    // Six entries at two a pass mean that the training schedule has run at least three times.
    EXPECT_GE(training.size(), 6u);
    EXPECT_EQ(std::count(training.begin(), training.end(), 33), std::ssize(training));
}

TEST(StageDriver, StagesOutsideOneToThirtyStartNothing) {
    // Fractions inside the range count as well: cutting 2.5 down to 2 would start a real schedule.
    for (double stage : {0.0, 0.5, 30.5, 31.0, 2.5, -1.0}) {
        test::Game g;
        g.boot_past_load();
        g.ctl().stage = stage;
        g.enter("lv1");
        // The driver must exist, or the check below would say nothing about its choice.
        auto* driver = g.e.first<obj_level1>();
        ASSERT_NE(driver, nullptr);
        EXPECT_FALSE(g.e.timeline_running(*driver)) << stage;
    }
}

TEST(StageBanners, StageNumberShowsThenRisesAway) {
    test::Game g;
    g.boot_past_load();
    g.ctl().stage = 12;
    // The short schedule creates obj_stages2 and not obj_stages1, so it cannot disturb the count
    // at the end.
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
    // Counts instances instead of reading the banner pointer, since the banner should be gone by
    // now.
    EXPECT_EQ(g.e.count<obj_stages1>(), 0);
}

} // namespace
