// The stage banners' motion frame by frame: the stage number waits and rises
// away, the two end banners fall together and rest on the marker.
#include "game/banners.hpp"
#include "screens_harness.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

struct At {
    int frame; // frames run since the room began, or since the banners were made
    double y;
};

TEST(BannerMotion, TheStageNumberWaitsThirtyFramesThenRisesFiveAFrame) {
    test::Game g;
    g.boot_past_load();
    test::quiet_schedules(g);
    g.enter("lv1");
    const rt::Handle h = g.e.first<obj_stages1>()->handle();
    int ran = 0;
    for (At at : {At{1, 256}, At{29, 256}, At{30, 251}, At{31, 246}, At{60, 101}, At{99, -94}}) {
        g.run(at.frame - ran);
        ran = at.frame;
        ASSERT_TRUE(g.e.get(h)) << "frame " << at.frame;
        EXPECT_EQ(g.e.get(h)->x, 64) << "frame " << at.frame;
        EXPECT_EQ(g.e.get(h)->y, at.y) << "frame " << at.frame;
    }
    g.run(1); // y -99: wholly above the room
    EXPECT_FALSE(g.e.get(h));
}

TEST(BannerMotion, TheEndBannersFallFiveAFrameAndRestOnTheMarker) {
    struct Row {
        int frame;
        double number_y, banner_y;
    };
    // The marker's top edge is at 400: the banner's bottom edge passes it at
    // frame 81, so the pair rests there, 96 pixels apart.
    const Row rows[] = {{1, -187, -91}, {2, -182, -86}, {40, 8, 104},   {80, 208, 304},
                        {81, 213, 309}, {82, 213, 309}, {140, 213, 309}};
    for (bool last_stage : {false, true}) {
        SCOPED_TRACE(last_stage ? "obj_complit_fin" : "obj_complete");
        test::Game g;
        g.boot_past_load();
        test::quiet_schedules(g);
        g.enter("lv1");
        // As the end moment makes them.
        auto& number = g.e.create<obj_stages2>(64, -192);
        obj_complete& banner =
            last_stage ? g.e.create<obj_complit_fin>(64, -96) : g.e.create<obj_complete>(64, -96);
        int ran = 0;
        for (const Row& r : rows) {
            g.run(r.frame - ran);
            ran = r.frame;
            EXPECT_EQ(number.y, r.number_y) << "frame " << r.frame;
            EXPECT_EQ(banner.y, r.banner_y) << "frame " << r.frame;
            EXPECT_EQ(banner.x, 64) << "frame " << r.frame;
        }
        EXPECT_EQ(g.e.room_name(), "lv1");
        g.run(1); // 60 frames after the rest
        EXPECT_EQ(g.e.room_name(), "rm_stage_end");
    }
}

// Both stage-number banners show the stage they are in as their frame, for
// every stage, and the frame holds still: the banners do not animate.
TEST(BannerFrames, EveryStageShowsItsOwnNumber) {
    for (int stage = 1; stage <= 30; ++stage) {
        test::Game g;
        g.boot_past_load();
        test::quiet_schedules(g);
        g.ctl().stage = stage;
        g.enter("lv1");
        g.e.create<obj_stages2>(64, -192);
        g.e.create<obj_complete>(64, -96);
        for (int frame = 1; frame <= 2; ++frame) {
            g.run(1);
            const std::string number = "STAGE " + std::to_string(stage);
            const auto numbers = test::drawn(g, "spr_stages");
            ASSERT_EQ(numbers.size(), 2u) << "stage " << stage;
            for (const auto& n : numbers) {
                EXPECT_EQ(n.frame, stage) << "stage " << stage;
                EXPECT_EQ(n.text, number);
            }
            EXPECT_EQ(numbers[0].y, 256) << "stage " << stage; // the stage-start one, still
            const auto clear = test::drawn(g, "spr_complete");
            ASSERT_EQ(clear.size(), 1u);
            EXPECT_EQ(clear[0].frame, 0);
        }
    }
}

} // namespace
