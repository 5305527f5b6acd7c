/*
 * Keeps an instance's velocity in polar and cartesian form at once, and handles its default
 * drawing, collision box and alarms. Every velocity setter rewrites both forms, so neither may be
 * assigned alone. Angles pass through normal_degrees, and vertical terms are negated because
 * screen y grows down.
 */
#include "runtime/instance.hpp"

#include "runtime/engine.hpp"
#include "runtime/sprite.hpp"

#include <cmath>
#include <numbers>

namespace rt {

namespace {
constexpr double kRad = std::numbers::pi / 180.0;

// fmod keeps the sign of its input, so -90 stays -90 there and becomes 270 here.
double normal_degrees(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}
} // namespace

void Instance::on_draw(Renderer& r) {
    if (!visible || !sprite) return;
    r.draw_sprite(*sprite, sprite->wrap_frame(image_index), x, y, image_alpha, image_angle);
}

void Instance::set_speed(double s) {
    set_motion(direction_, s);
}
void Instance::set_direction(double degrees) {
    set_motion(degrees, speed_);
}

void Instance::set_motion(double degrees, double s) {
    direction_ = normal_degrees(degrees);
    speed_ = s;
    hspeed_ = s * std::cos(direction_ * kRad);
    vspeed_ = -s * std::sin(direction_ * kRad);
    // Keep exact zeros on the axes so a straight shot never drifts.
    if (std::abs(hspeed_) < 1e-12) hspeed_ = 0;
    if (std::abs(vspeed_) < 1e-12) vspeed_ = 0;
}

void Instance::set_hspeed(double h) {
    hspeed_ = h;
    speed_ = std::hypot(hspeed_, vspeed_);
    // At rest the old direction stays, so a later set_speed continues along it.
    if (speed_ > 0) direction_ = normal_degrees(std::atan2(-vspeed_, hspeed_) / kRad);
}

void Instance::set_vspeed(double v) {
    vspeed_ = v;
    speed_ = std::hypot(hspeed_, vspeed_);
    if (speed_ > 0) direction_ = normal_degrees(std::atan2(-vspeed_, hspeed_) / kRad);
}

double Instance::direction_to(double px, double py) const {
    if (px == x && py == y) return 0;
    return normal_degrees(std::atan2(-(py - y), px - x) / kRad);
}

void Instance::move_towards(double px, double py, double step) {
    double dx = px - x, dy = py - y;
    double dist = std::hypot(dx, dy);
    // With a step of 0 or more this also catches a distance of 0, which would divide by zero
    // below.
    if (dist <= step) {
        x = px;
        y = py;
        return;
    }
    x += dx / dist * step;
    y += dy / dist * step;
}

void Instance::set_sprite(const char* name) {
    sprite = &engine().sprite(name);
}

bool Instance::collision_box(Box& out) const {
    if (!sprite || !sprite->has_bbox) return false;
    double left = x - sprite->origin_x + sprite->bbox.x;
    double top = y - sprite->origin_y + sprite->bbox.y;
    out = {left, top, left + sprite->bbox.w, top + sprite->bbox.h};
    return true;
}

void Instance::set_alarm(int index, double frames) {
    // at throws on a bad index, before the unchecked access below.
    auto& a = alarms_.at(static_cast<std::size_t>(index));
    // 2.5 frames becomes 3; NaN, infinity, 0 and negatives become -1, which is off.
    a = (std::isfinite(frames) && frames > 0) ? static_cast<int>(std::ceil(frames)) : -1;
    alarm_set_at_[static_cast<std::size_t>(index)] = engine_ ? engine_->alarm_hold_frame() : 0;
}

} // namespace rt
