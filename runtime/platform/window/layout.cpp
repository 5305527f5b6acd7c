/*
 * Fits the room into an area, rounds its spans to whole pixels and maps window positions back
 * through the same fit.
 */
#include "runtime/platform/window/layout.hpp"

#include <algorithm>
#include <cmath>

namespace rt::window {

Letterbox fit_letterbox(Size area, Size room) {
    if (room.w <= 0 || room.h <= 0 || area.w <= 0 || area.h <= 0) return {};
    // The tighter side sets the scale: a 400x400 room in 800x600 gets 1.5, is 600 wide and leaves
    // bars of 100 left and right.
    double scale = std::min(area.w / room.w, area.h / room.h);
    return {(area.w - room.w * scale) / 2, (area.h - room.h * scale) / 2, scale};
}

PixelBox letterbox_pixels(Size area, Size room) {
    const Letterbox box = fit_letterbox(area, room);
    if (box.scale <= 0) return {0, 0, std::max(1, int(area.w)), std::max(1, int(area.h))};
    const int x = int(std::floor(box.x)), y = int(std::floor(box.y));
    return {x, y, std::max(1, pixel_span(x, box.scale, 0, room.w).size),
            std::max(1, pixel_span(y, box.scale, 0, room.h).size)};
}

PixelSpan pixel_span(double origin, double scale, double at, double length) {
    // Halves round up everywhere, so a span's pixel size does not depend on
    // which side of zero it lies.
    auto edge = [&](double room) { return int(std::floor(origin + room * scale + 0.5)); };
    // At origin 0 and scale 1.5, room pixels 0 and 1 cover 0 to 2 and 2 to 3: sizes differ, but
    // the shared edge is the same.
    const int start = edge(at);
    return {start, edge(at + length) - start};
}

Point room_point(Point in_window, Size window, Size room) {
    Letterbox box = fit_letterbox(window, room);
    if (box.scale <= 0) return {};
    double x = (in_window.x - box.x) / box.scale;
    double y = (in_window.y - box.y) / box.scale;
    return {std::clamp(x, 0.0, room.w), std::clamp(y, 0.0, room.h)};
}

double window_scale(Size usable, Size room, Size frame) {
    constexpr double kStep = 0.5;
    double fit = std::min((usable.w - frame.w) / room.w, (usable.h - frame.h) / room.h);
    // A fit of 1.73 gives 1.5. The floor of a half holds even when the window then exceeds the
    // usable area.
    return std::max(kStep, std::floor(fit / kStep) * kStep);
}

} // namespace rt::window
