#pragma once
// Where a sprite's frame and a text land on the output, worked out once for
// the desktop and the browser: which part of the picture shows, its box in
// output pixels (whole ones when unturned, so that tiles which meet in the
// room meet on the screen), a label's size and centre, the placeholder's
// marks, and text snapped to whole pixels so that its pixels stay on the
// screen's. The platforms only draw what these give.

#include "runtime/platform/window/layout.hpp"
#include "runtime/sprite.hpp"
#include "runtime/types.hpp"

#include <string>

namespace rt::window {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

struct PixelSize {
    int w = 1, h = 1;
};

// One frame of `sprite`'s picture made at `scale` output pixels per room pixel.
PixelSize art_frame_size(const Sprite& sprite, double scale);

// The placeholder box drawn while a sprite has no picture, at `scale`.
struct PlaceholderMarks {
    int edge = 1;          // outline width, output pixels
    int name_px = 10;      // its name's text height, room pixels
    Point name_at;         // the name's top-left, in the box
    double fill_alpha = 0; // of the faint fill inside the outline
};
PlaceholderMarks placeholder_marks(double scale);

struct SpritePlace {
    // The part of the frame's picture (an art_frame_size) shown: from src_x,
    // src_w wide (0: none of it, an empty fill), its whole height.
    int src_x = 0, src_w = 0;
    Box dst;     // the output's pixels it covers
    Box whole;   // the whole frame's: a fill's track goes there
    Point pivot; // the sprite's origin from dst's top-left, to turn about
    // A label (empty text: none): its text, its height in room pixels and the
    // centre of its box.
    std::string label;
    int label_px = 0;
    Point label_centre;
    // A placeholder's frame number (empty: none), in room pixels high at the
    // room position `number_at`, for place_text.
    std::string number;
    int number_px = 0;
    Point number_at;
};
// Frame `frame` of `sprite` drawn with its origin at room (x, y), turned by
// `angle` degrees, in the letterbox `box`; `art` is its picture's frame size.
SpritePlace place_sprite(const Sprite& sprite, int frame, double x, double y, double angle,
                         const Letterbox& box, PixelSize art);

// A text's pixel height on the output for `room_px` room pixels.
int text_px(int room_px, double scale);
// The whole-pixel top-left corner of a block of text `w` wide whose `align`
// point (left end, middle or right end of its top) is at output `anchor`.
Point text_corner(Point anchor, double w, Align align);
// The same for a block `w` x `h` centred on `centre`: a label.
Point centred_corner(Point centre, double w, double h);
// The whole-pixel baseline of line `line` of a block whose top is `top`, for
// a font `ascent` high over its baseline with lines `skip` apart.
double line_baseline(double top, double ascent, double skip, int line);

} // namespace rt::window
