// Where a sprite's frame and its text land, worked out once for the desktop
// and the browser (both draw from place_sprite and the text corners): the
// picture's part shown, whole-pixel boxes, a label's size and centre.
#include "runtime/platform/window/sprite_place.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rt::window::Box;
using rt::window::place_sprite;
using rt::window::SpritePlace;

rt::Sprite sprite(int w, int h, int frames, const std::string& keys) {
    rt::SpriteBank bank;
    bank.load_text("[spr]\nsize = " + std::to_string(w) + " x " + std::to_string(h) +
                       "\nframes = " + std::to_string(frames) + "\n" + keys,
                   "looks.ini");
    return bank.get("spr");
}

void expect_box(const Box& b, double x, double y, double w, double h, const char* what) {
    EXPECT_EQ(b.x, x) << what;
    EXPECT_EQ(b.y, y) << what;
    EXPECT_EQ(b.w, w) << what;
    EXPECT_EQ(b.h, h) << what;
}

TEST(SpritePlace, ThePictureShowsItsFrameOrItsFill) {
    const rt::window::Letterbox one{0, 0, 1};
    const rt::Sprite strip = sprite(20, 10, 4, "file = s.svg\n");
    SpritePlace p = place_sprite(strip, 3, 0, 0, 0, one, {20, 10});
    EXPECT_EQ(p.src_x, 60);
    EXPECT_EQ(p.src_w, 20);

    // Frame 2 of 5 is half full: a half of a 33-pixel picture rounds up.
    const rt::Sprite bar = sprite(100, 8, 5, "file = b.svg\nfill = horizontal\nunder = t.svg\n");
    p = place_sprite(bar, 2, 0, 0, 0, one, {33, 8});
    EXPECT_EQ(p.src_x, 0);
    EXPECT_EQ(p.src_w, 17);
    expect_box(p.dst, 0, 0, 50, 8, "half a fill");
    expect_box(p.whole, 0, 0, 100, 8, "its track, whole");
    EXPECT_EQ(place_sprite(bar, 0, 0, 0, 0, one, {33, 8}).src_w, 0);
    EXPECT_EQ(place_sprite(bar, 4, 0, 0, 0, one, {33, 8}).src_w, 33);
}

TEST(SpritePlace, UnturnedBoxesLieOnWholePixelsAndMeetTurnedOnesDoNot) {
    const rt::window::Letterbox box{12, 0.5, 1170.0 / 512};
    const rt::Sprite tile = sprite(64, 256, 1, "file = t.svg\norigin = 0, 0\n");
    const SpritePlace a = place_sprite(tile, 0, 0, 0, 0, box, {146, 585});
    const SpritePlace b = place_sprite(tile, 0, 64, 0, 0, box, {146, 585});
    for (const Box& d : {a.dst, b.dst}) {
        EXPECT_EQ(d.x, std::floor(d.x));
        EXPECT_EQ(d.w, std::floor(d.w));
        EXPECT_EQ(d.h, std::floor(d.h));
    }
    EXPECT_EQ(a.dst.x + a.dst.w, b.dst.x); // no seam, no overlap

    const rt::Sprite plane = sprite(40, 40, 1, "file = p.svg\norigin = 20, 20\n");
    const SpritePlace turned = place_sprite(plane, 0, 100, 100, 30, box, {91, 91});
    expect_box(turned.dst, 12 + 80 * box.scale, 0.5 + 80 * box.scale, 40 * box.scale,
               40 * box.scale, "turned: the room's box as it maps");
    EXPECT_EQ(turned.pivot.x, 20 * box.scale);
    EXPECT_EQ(turned.pivot.y, 20 * box.scale);
}

TEST(SpritePlace, ALabelIsSizedByTheManifestOrByItsPicture) {
    const rt::window::Letterbox box{0.25, 0, 2};
    struct Case {
        int h;
        const char* keys;
        int px;
    } const cases[] = {
        {60, "label_size = 24\n", 24},
        {64, "", 25},  // a part of the picture's height
        {10, "", 8},   // no smaller than reads
        {200, "", 44}, // nor larger than a banner needs
    };
    for (const Case& c : cases) {
        const rt::Sprite s =
            sprite(100, c.h, 30, std::string("file = b.svg\nlabel = Stage %d\n") + c.keys);
        const SpritePlace p = place_sprite(s, 7, 10, 10, 0, box, {200, 2 * c.h});
        EXPECT_EQ(p.label, "Stage 7");
        EXPECT_EQ(p.label_px, c.px) << c.h;
        // Centred on the picture's box as placed.
        EXPECT_EQ(p.label_centre.x, p.dst.x + 100);
        EXPECT_EQ(p.label_centre.y, p.dst.y + p.dst.h / 2);
    }
    const rt::Sprite box_only = sprite(30, 30, 3, "");
    const SpritePlace p = place_sprite(box_only, 2, 0, 0, 0, box, {60, 60});
    EXPECT_EQ(p.label, "");
    EXPECT_EQ(p.number, "2"); // a placeholder shows its frame
    EXPECT_EQ(p.number_at.x, 2);
    EXPECT_EQ(p.number_at.y, 30 - 9 - 4);
}

TEST(SpritePlace, TextLandsOnWholePixels) {
    using rt::window::Point;
    struct Case {
        rt::Align align;
        double x; // the corner's for a block 41 wide anchored at 100.3
    } const cases[] = {
        {rt::Align::left, 100},
        {rt::Align::centre, 80},
        {rt::Align::right, 59},
    };
    for (const Case& c : cases) {
        const Point at = rt::window::text_corner({100.3, 20.6}, 41, c.align);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, 21);
    }
    const Point label = rt::window::centred_corner({50.2, 30}, 21, 15);
    EXPECT_EQ(label.x, 40);
    EXPECT_EQ(label.y, 23); // 22.5 rounds away from the top
    EXPECT_EQ(rt::window::line_baseline(21, 15.6, 18.4, 0), 37);
    EXPECT_EQ(rt::window::line_baseline(21, 15.6, 18.4, 2), 73);
    EXPECT_EQ(rt::window::text_px(14, 1170.0 / 512), 32);
    EXPECT_EQ(rt::window::text_px(9, 0.05), 1);
}

} // namespace
