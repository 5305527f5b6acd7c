#pragma once
// A formation shape: a named list of 3 to 8 points above the top edge, in the
// order its members are created.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

namespace stages {

// Whole pixels, compared exactly: the schedules keep to their own types, apart
// from the engine's (rt::Point is in real room coordinates).
struct Point {
    int x;
    int y;
    friend constexpr bool operator==(Point, Point) = default;
};

class Shape {
  public:
    static constexpr std::size_t kMinMembers = 3;
    static constexpr std::size_t kMaxMembers = 8;

    constexpr Shape(std::string_view name, std::initializer_list<Point> points) : name_(name) {
        if (points.size() < kMinMembers || points.size() > kMaxMembers)
            throw std::invalid_argument("a formation holds 3 to 8 members");
        for (Point p : points)
            points_[size_++] = p;
    }

    constexpr std::string_view name() const { return name_; }
    constexpr std::size_t size() const { return size_; }
    constexpr std::span<const Point> points() const { return {points_.data(), size_}; }

  private:
    std::string_view name_;
    std::array<Point, kMaxMembers> points_{};
    std::size_t size_ = 0;
};

} // namespace stages
