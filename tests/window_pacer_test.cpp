// The desktop's frame pacing: the room speed whatever the display's refresh,
// and a bounded catch-up after a stall.
#include "runtime/platform/window/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kFps = 30;
constexpr int kMaxBatch = 3;

TEST(PlatformPacer, RunsAtTheRoomSpeedWhateverTheRefresh) {
    for (double refresh : {24.0, 50.0, 60.0, 75.0, 144.0, 240.0}) {
        rt::window::FramePacer pacer(kFps, kMaxBatch);
        pacer.start(0);
        int frames = 0, most = 0;
        for (double t = 0; t < 10.0; t += 1 / refresh) {
            int n = pacer.due(t);
            frames += n;
            most = std::max(most, n);
        }
        EXPECT_NEAR(frames, 300, 1) << refresh << " Hz";
        EXPECT_LE(most, refresh < kFps ? 2 : 1) << refresh << " Hz";
    }
}

TEST(PlatformPacer, StallCatchesUpAtMostThreeFramesAndNeverRunsFast) {
    rt::window::FramePacer pacer(kFps, kMaxBatch);
    pacer.start(0);
    double t = 0;
    for (; t < 1.0; t += 1.0 / 60)
        pacer.due(t);
    EXPECT_EQ(pacer.due(2.0), kMaxBatch); // a second lost
    int after = 0;
    for (t = 2.0 + 1.0 / 60; t < 3.0; t += 1.0 / 60)
        after += pacer.due(t);
    EXPECT_NEAR(after, 30, 1);
}

TEST(PlatformPacer, ShortDelayIsMadeUpInFull) {
    rt::window::FramePacer pacer(kFps, kMaxBatch);
    pacer.start(0);
    EXPECT_EQ(pacer.due(0), 1);
    EXPECT_EQ(pacer.due(0.5 / kFps), 0);
    EXPECT_EQ(pacer.due(2.2 / kFps), 2); // frames 1 and 2 were due
    EXPECT_EQ(pacer.due(2.9 / kFps), 0);
    EXPECT_EQ(pacer.due(3.01 / kFps), 1); // back on the same grid
    EXPECT_NEAR(pacer.seconds_to_next(3.01 / kFps), 0.99 / kFps, 1e-9);
}

} // namespace
