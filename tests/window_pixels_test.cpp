// Room spans to whole output pixels: the sea's tiles, scrolled as the engine
// scrolls them, meet with no seam and no overlap at every scale.
#include "runtime/platform/window/layout.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rt::window::pixel_span;
using rt::window::PixelSpan;

constexpr double kRoomH = 704, kTileH = 256;

TEST(PlatformPixels, ScrolledTilesMeetWithNoSeamAtEveryScale) {
    struct Fit {
        const char* what;
        double origin, scale;
    } const fits[] = {
        {"1080p desktop, 1.5x", 12, 1.5},
        {"2x", 0, 2},
        {"phone, portrait", 361, 1170.0 / 512},
        {"phone, landscape: fit by the height", 0, 1170.0 / 704},
        {"small window", 3, 0.73},
    };
    for (const Fit& f : fits) {
        // Whole-pixel steps, as the sea scrolls, and a fractional one.
        for (double speed : {1.0, 0.37}) {
            double offset = 0;
            for (int frame = 0; frame < 700; ++frame) {
                offset = std::fmod(offset + speed, kTileH);
                PixelSpan last{};
                bool first = true;
                for (double y = offset - kTileH; y < kRoomH; y += kTileH) {
                    PixelSpan tile = pixel_span(f.origin, f.scale, y, kTileH);
                    EXPECT_NEAR(tile.size, kTileH * f.scale, 1) << f.what;
                    if (!first) {
                        ASSERT_EQ(tile.start, last.start + last.size)
                            << f.what << ", offset " << offset;
                    }
                    last = tile;
                    first = false;
                }
            }
        }
    }
}

TEST(PlatformPixels, SpanOfWholeSizeKeepsThePicturesOwnPixels) {
    // Where the scaled size is whole, every span has it, at whatever place:
    // the picture is copied pixel for pixel, never stretched by one.
    for (double scale : {1.0, 1.5, 2.0, 3.0})
        for (double at = -300; at < 300; at += 0.25)
            EXPECT_EQ(pixel_span(7, scale, at, 64).size, int(64 * scale))
                << "scale " << scale << " at " << at;
}

} // namespace
