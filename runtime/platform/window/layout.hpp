#pragma once
// Where the room's picture lies in a window, the way back from a window
// position to room coordinates, and the window's opening size. Pure arithmetic:
// drawing and input both go through fit_letterbox, so they cannot disagree.

#include "runtime/types.hpp"

namespace rt::window {

struct Size {
    double w = 0, h = 0;
};

// In room coordinates or in a window's units, as each function says.
using Point = rt::Point;

// The room scaled uniformly to fit inside an area, centred, with bars on the
// two sides left over.
struct Letterbox {
    double x = 0, y = 0; // top-left corner of the picture within the area
    double scale = 1;    // area units per room pixel
};
Letterbox fit_letterbox(Size area, Size room);

// The whole pixels of an area of whole pixels that the room's picture covers:
// its corner's pixel (rounded down) and the size its far edges round to, as
// pixel_span rounds them, so tiles meeting the room's edges end on its edges.
// Never past the area.
struct PixelBox {
    int x = 0, y = 0, w = 1, h = 1;
};
PixelBox letterbox_pixels(Size area, Size room);

// The whole output pixels of the room span [at, at + length) placed at
// origin + room * scale. Both ends are rounded from the mapping itself, not the
// size from the picture's, so spans that meet in the room meet on the screen:
// no seam between tiles, no overlap.
struct PixelSpan {
    int start = 0, size = 0;
};
PixelSpan pixel_span(double origin, double scale, double at, double length);

// A position in a window (mouse units; a finger's normalised position times the
// window size) in room coordinates. A position over a bar lands on the nearest
// edge of the room.
Point room_point(Point in_window, Size window, Size room);

// The largest whole or half multiple of the room's size that fits, with the
// window's frame around it, in the desktop's usable area; never below a half.
double window_scale(Size usable, Size room, Size frame = {});

} // namespace rt::window
