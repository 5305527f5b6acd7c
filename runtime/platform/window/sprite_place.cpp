/*
 * Works out the source part, output box and marks for one sprite frame, and snaps text to whole
 * pixels. place_sprite goes through pixel_span for unturned pictures, so neighbours share edges.
 * Label and frame number heights stay in room pixels, which text_px turns into output pixels.
 */
#include "runtime/platform/window/sprite_place.hpp"

#include <algorithm>
#include <cmath>

namespace rt::window {

namespace {

constexpr double kLabelHeight = 0.4; // a label's text height, as a part of its sprite's
constexpr int kLabelMinPx = 8, kLabelMaxPx = 44;
constexpr int kNameTextPx = 10;   // the placeholder's name
constexpr int kFrameNumberPx = 9; // a placeholder's frame number
constexpr double kPlaceholderFillAlpha = 48.0 / 255;

} // namespace

PixelSize art_frame_size(const Sprite& sprite, double scale) {
    return {std::max(1, static_cast<int>(std::lround(sprite.width * scale))),
            std::max(1, static_cast<int>(std::lround(sprite.height * scale)))};
}

PlaceholderMarks placeholder_marks(double scale) {
    // The outline never vanishes: scale 0.4 rounds to 0 and is raised to 1. At 1.5 the edge is 2
    // and the name starts at (4, 4).
    const int edge = std::max(1, static_cast<int>(std::lround(scale)));
    return {edge, kNameTextPx, {2.0 * edge, 2.0 * edge}, kPlaceholderFillAlpha};
}

SpritePlace place_sprite(const Sprite& sprite, int frame, double x, double y, double angle,
                         const Letterbox& box, PixelSize art) {
    const SpriteLook& look = sprite.look;
    const double s = box.scale;
    const double left = x - sprite.origin_x, top = y - sprite.origin_y;
    // Unturned, the picture covers the whole pixels its room edges map to.
    auto covered = [&](double room_w) {
        // A turned picture keeps its fractional box, since its edges no longer run along the pixel
        // grid.
        if (angle != 0)
            return Box{box.x + left * s, box.y + top * s, room_w * s, sprite.height * s};
        const PixelSpan across = pixel_span(box.x, s, left, room_w);
        const PixelSpan down = pixel_span(box.y, s, top, sprite.height);
        return Box{double(across.start), double(down.start), double(across.size),
                   double(down.size)};
    };
    SpritePlace p;
    double part = 1; // of the picture's width shown
    p.src_w = art.w;
    if (look.columns(sprite.frames) > 1) {
        // The frames lie side by side in one picture, each art.w wide.
        p.src_x = frame * art.w;
    } else if (look.kind == FrameKind::fill) {
        part = sprite.fill_fraction(frame);
        // A quarter full with art 64 wide shows the first 16 pixels. The box below shrinks by the
        // unrounded part, while the whole box keeps the full width.
        p.src_w = static_cast<int>(std::lround(art.w * part));
    }
    p.whole = covered(sprite.width);
    p.dst = covered(sprite.width * part);
    p.pivot = {sprite.origin_x * s, sprite.origin_y * s};
    if (look.kind == FrameKind::label) {
        p.label = sprite.label_text(frame);
        // A set height wins; otherwise a sprite 50 high gets 20, one 10 high is raised to 8 and
        // one 200 high is held to 44.
        p.label_px = look.label_px
                         ? look.label_px
                         : std::clamp(int(sprite.height * kLabelHeight), kLabelMinPx, kLabelMaxPx);
        // Across the picture's own width, from where it was placed.
        p.label_centre = {p.dst.x + sprite.width * s / 2, p.dst.y + p.dst.h / 2};
    } else if (look.placeholder() && sprite.frames > 1) {
        p.number = std::to_string(frame);
        p.number_px = kFrameNumberPx;
        // Near the bottom left, in room pixels: on a sprite 32 high the number starts 19 down and
        // ends 4 above the bottom.
        p.number_at = {left + 2, top + sprite.height - kFrameNumberPx - 4};
    }
    return p;
}

int text_px(int room_px, double scale) {
    return std::max(1, static_cast<int>(std::lround(room_px * scale)));
}

Point text_corner(Point anchor, double w, Align align) {
    const double shift = align == Align::centre ? w / 2 : align == Align::right ? w : 0;
    // Rounded after the shift, so an odd width still lands on a whole pixel: 101 wide centred on
    // 200 starts at 150, from 149.5.
    return {std::round(anchor.x - shift), std::round(anchor.y)};
}

Point centred_corner(Point centre, double w, double h) {
    return {std::round(centre.x - w / 2), std::round(centre.y - h / 2)};
}

double line_baseline(double top, double ascent, double skip, int line) {
    // The whole sum is rounded, not the skip, so errors do not add up: with ascent 10 and skip
    // 12.4 the lines fall at 10, 22 and 35.
    return std::round(top + ascent + line * skip);
}

} // namespace rt::window
