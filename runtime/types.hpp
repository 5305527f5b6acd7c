#pragma once
#include <cstdint>

namespace rt {

// The keys the game listens to: the four that on-screen keys raise, and the arrows.
enum class Key : std::uint8_t { space, shift, alt, control, left, right, up, down };
constexpr int kKeyCount = 8;

// A position, in room coordinates unless its user says otherwise.
struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
};

// An axis-aligned box in room coordinates: [left, right) x [top, bottom).
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(double px, double py) const {
        return px >= left && px < right && py >= top && py < bottom;
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

enum class Align { left, centre, right };

} // namespace rt
