// The desktop's input: window and finger positions to room coordinates
// through the letterbox, the window's opening scale, and taps that fall
// between two frames.
#include "runtime/platform/window/input_latch.hpp"
#include "runtime/platform/window/layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using rt::window::Point;
using rt::window::Size;

// Checks the window layout functions with tables of fixed cases against one 512 by 704 room, and
// the input latches with short scripted event sequences. Position cases run through room_point and
// compare with the room coordinates written beside them. The letterbox cases instead compare the
// whole-pixel box with the unrounded one that fit_letterbox gives for the same area. The latch
// tests depend on call order, because take() reports a state and also uses up a press that has
// already ended.
constexpr Size kRoom{512, 704};

struct MappingCase {
    const char* what;
    Size window;
    Point in_window;
    Point room;
};

TEST(PlatformInput, WindowPositionsMapToRoomThroughTheLetterbox) {
    // Expected points in the bars are clamped to the room's edge, with the far edge included. A
    // 1024 by 704 window has scale 1 and 256-pixel side bars, so x = 900 gives 644 and clamps to
    // 512. In the last row the scale is 0.5 and the bars are 172 wide: x = 236 lies 64 pixels into
    // the picture, which is 128 in the room.
    const MappingCase cases[] = {
        {"exact fit, corner", {512, 704}, {0, 0}, {0, 0}},
        {"exact fit, centre", {512, 704}, {256, 352}, {256, 352}},
        {"double size", {1024, 1408}, {512, 704}, {256, 352}},
        {"double size, far corner", {1024, 1408}, {1022, 1406}, {511, 703}},
        {"bars left and right, picture's left edge", {1024, 704}, {256, 100}, {0, 100}},
        {"bars left and right, centre", {1024, 704}, {512, 352}, {256, 352}},
        {"in the left bar", {1024, 704}, {100, 352}, {0, 352}},
        {"in the right bar", {1024, 704}, {900, 352}, {512, 352}},
        {"bars above and below, picture's top edge", {512, 1000}, {256, 148}, {256, 0}},
        {"in the top bar", {512, 1000}, {300, 10}, {300, 0}},
        {"in the bottom bar", {512, 1000}, {300, 990}, {300, 704}},
        {"square window, fractional scale", {1000, 1000}, {500, 500}, {256, 352}},
        {"half size with side bars", {600, 352}, {300 - 128 + 64, 176}, {128, 352}},
    };
    for (const MappingCase& c : cases) {
        Point p = rt::window::room_point(c.in_window, c.window, kRoom);
        EXPECT_NEAR(p.x, c.room.x, 1e-9) << c.what;
        EXPECT_NEAR(p.y, c.room.y, 1e-9) << c.what;
    }
}

TEST(PlatformInput, FingerPositionsAreNormalisedOverTheWindow) {
    struct FingerCase {
        Size window;
        Point normalised, room;
    } const cases[] = {
        {{800, 704}, {0.5, 0.5}, {256, 352}},
        {{800, 704}, {0.1, 0.5}, {0, 352}},      // over the left bar
        {{1024, 704}, {0.75, 0.25}, {512, 176}}, // the picture's right edge
        {{512, 1408}, {0.5, 0.5}, {256, 352}},
        {{512, 1408}, {0.25, 0.9}, {128, 704}}, // over the bottom bar
    };
    for (const FingerCase& c : cases) {
        // The fraction is of the whole window, bars included, so it is scaled by the window's size
        // before the letterbox is removed. At 800 wide, 0.1 is pixel 80, inside the 144-pixel left
        // bar, and comes out as 0.
        Point in_window{c.normalised.x * c.window.w, c.normalised.y * c.window.h};
        Point p = rt::window::room_point(in_window, c.window, kRoom);
        EXPECT_NEAR(p.x, c.room.x, 1e-9) << c.window.w << "x" << c.window.h;
        EXPECT_NEAR(p.y, c.room.y, 1e-9) << c.window.w << "x" << c.window.h;
    }
}

// A canvas cut to the room's picture: inside the area, from the pixel the
// picture starts on, and as large as the picture to within half a pixel.
TEST(PlatformInput, LetterboxPixelsCoverThePictureInsideTheArea) {
    // Mixes areas limited by width and by height, odd leftovers and a tiny one. For 2049 by 704
    // the picture starts at 768.5, so the pixel box must start at 768.
    const Size areas[] = {{1170, 2532}, {2532, 1170}, {512, 704},  {1000, 1000},
                          {1081, 1500}, {777, 2533},  {2049, 704}, {3, 3}};
    for (const Size area : areas) {
        const rt::window::PixelBox px = rt::window::letterbox_pixels(area, kRoom);
        const rt::window::Letterbox box = rt::window::fit_letterbox(area, kRoom);
        const std::string what = std::to_string(area.w) + "x" + std::to_string(area.h);
        EXPECT_EQ(px.x, std::floor(box.x)) << what;
        EXPECT_EQ(px.y, std::floor(box.y)) << what;
        EXPECT_NEAR(px.w, kRoom.w * box.scale, 0.5) << what;
        EXPECT_NEAR(px.h, kRoom.h * box.scale, 0.5) << what;
        // The start is rounded down and the size is rounded separately, so their sum needs its own
        // check against the area's edge.
        EXPECT_LE(px.x + px.w, area.w) << what;
        EXPECT_LE(px.y + px.h, area.h) << what;
    }
}

TEST(PlatformInput, WindowOpensAtLargestWholeOrHalfScaleThatFits) {
    // The frame is added to the scaled room before the fit is judged: at scale 2 the room is 1408
    // high, and 40 more makes 1448, over the 1440 available.
    struct ScaleCase {
        Size usable, frame;
        double scale;
    } const cases[] = {
        {{1280, 1024}, {}, 1.0},      {{1920, 1040}, {}, 1.0}, // 1.5 would be 1056 high
        {{1920, 1200}, {}, 1.5},      {{2560, 1440}, {}, 2.0},
        {{2560, 1440}, {0, 40}, 1.5}, // the title bar no longer fits at 2
        {{3840, 2160}, {}, 3.0},      {{800, 600}, {}, 0.5},
        {{200, 200}, {}, 0.5}, // never below a half
    };
    // Exact comparison works here because whole and half numbers have no rounding error in a
    // double.
    for (const ScaleCase& c : cases)
        EXPECT_EQ(rt::window::window_scale(c.usable, kRoom, c.frame), c.scale)
            << c.usable.w << "x" << c.usable.h << " frame " << c.frame.h;
}

TEST(PlatformInput, TapBetweenTwoFramesIsDownForOneFrame) {
    rt::window::PointerLatch pointer;
    pointer.press({100, 200});
    pointer.release({102, 201});
    auto first = pointer.take();
    EXPECT_TRUE(first.down);
    // The position reported is that of the release, not of the press at 100.
    EXPECT_EQ(first.at.x, 102);
    EXPECT_FALSE(pointer.take().down);
}

TEST(PlatformInput, HeldPointerFollowsMovesButHoverDoesNot) {
    rt::window::PointerLatch pointer;
    pointer.move({50, 50}); // the mouse passing over, no button
    EXPECT_FALSE(pointer.take().down);
    pointer.press({10, 20});
    EXPECT_TRUE(pointer.take().down);
    pointer.move({30, 40});
    auto held = pointer.take();
    EXPECT_TRUE(held.down);
    EXPECT_EQ(held.at.x, 30);
    // This press was already seen by a take(), so the release shows at the very next one, unlike a
    // tap that no frame has seen yet. The move after it is hover again and must not shift the
    // reported point.
    pointer.release({35, 45});
    pointer.move({300, 400});
    auto lifted = pointer.take();
    EXPECT_FALSE(lifted.down);
    EXPECT_EQ(lifted.at.x, 35); // the last place it touched
}

TEST(PlatformInput, KeyLatchKeepsQuickPressesAndLongHolds) {
    rt::window::Latch key;
    key.set(true);
    // Two full presses before one take() merge into a single true; they are not queued for later
    // frames.
    key.set(false);
    key.set(true);
    key.set(false);
    EXPECT_TRUE(key.take());
    EXPECT_FALSE(key.take());
    key.set(true);
    EXPECT_TRUE(key.take());
    // While the key stays set, taking it does not clear it.
    EXPECT_TRUE(key.take());
    key.set(false);
    EXPECT_FALSE(key.take());
}

} // namespace
