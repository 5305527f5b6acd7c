#pragma once
// The base of every object type. Event handlers are virtual and do nothing by
// default; a type overrides the ones it has. Types are declared with
// RT_OBJECT (or RT_OBJECT_AS, to count as another type in collisions only).

#include "runtime/platform.hpp"
#include "runtime/types.hpp"

#include <array>
#include <cstdint>

namespace rt {

class Engine;
struct Sprite;

struct TypeInfo {
    const char* name;
    const char* default_sprite;       // nullptr: no sprite
    const TypeInfo* collision_parent; // counts as this type for collisions only

    // Whether this type is `as` or reaches it through its collision parents:
    // how collision rules, Engine::count_as and Engine::each_as see types.
    constexpr bool collides_as(const TypeInfo& as) const {
        for (const TypeInfo* t = this; t; t = t->collision_parent)
            if (t == &as) return true;
        return false;
    }
};

using InstanceId = std::uint64_t;

// Refers to an instance across frames; resolves to nothing once it is gone.
struct Handle {
    InstanceId id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Handle&) const = default;
};

constexpr int kAlarmCount = 12;

class Instance {
  public:
    virtual ~Instance() = default;
    virtual const TypeInfo& type() const = 0;

    // ---- events ---------------------------------------------------------
    virtual void on_create() {}
    virtual void on_step() {}
    virtual void on_alarm(int index) {}
    virtual void on_key_press(Key key) {}
    virtual void on_key_hold(Key key) {}
    virtual void on_key_release(Key key) {}
    virtual void on_touch_press() {}   // pressed on this instance's collision box
    virtual void on_touch_release() {} // released on this instance's collision box
    virtual void on_global_touch_press() {}
    virtual void on_global_touch_hold() {} // every frame the finger is down
    virtual void on_global_touch_release() {}
    virtual void on_outside_room() {}
    virtual void on_animation_end() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_game_start() {}
    virtual void on_async(const AsyncEvent& event) {}
    virtual void on_draw(Renderer& r); // default: the sprite at its frame
    virtual void on_draw_gui(Renderer& r) {}

    // ---- identity and lifetime ------------------------------------------
    Engine& engine() const { return *engine_; }
    Handle handle() const { return {id_}; }
    InstanceId id() const { return id_; }
    // Marks the instance: the running handler goes on to its end, but it takes
    // part in no later event or contact; it is freed at the end of the frame.
    void destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }
    bool persistent = false; // lives through room changes

    // ---- position and motion --------------------------------------------
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    // Speed/direction and horizontal/vertical speed are two views of one
    // velocity. Direction is in degrees, 0 right, 90 up (screen y grows down).
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    void set_speed(double s);
    void set_direction(double degrees);
    void set_hspeed(double h);
    void set_vspeed(double v);
    void set_motion(double degrees, double s);
    double direction_to(double px, double py) const;
    void move_towards(double px, double py, double step); // lands on the point when nearer

    // ---- sprite and animation -------------------------------------------
    const Sprite* sprite = nullptr;
    double image_index = 0;
    double image_speed = 1; // frames per frame; 0 stops, fractions allowed
    double image_alpha = 1;
    double image_angle = 0;
    bool visible = true;
    int depth = 0; // larger draws first
    void set_sprite(const char* name);
    // The collision box in room coordinates; empty when there is no sprite.
    bool collision_box(Box& out) const;

    // ---- alarms ---------------------------------------------------------
    // Fires `frames` frames from now (a fraction rounds up); 0 or less clears it.
    void set_alarm(int index, double frames);
    int alarm(int index) const { return alarms_[static_cast<std::size_t>(index)]; }
    bool any_alarm() const {
        for (int a : alarms_)
            if (a > 0) return true;
        return false;
    }

  private:
    friend class Engine;
    Engine* engine_ = nullptr;
    InstanceId id_ = 0;
    bool destroyed_ = false;
    bool born_late_ = false; // made after this frame's steps began
    std::uint64_t birth_frame_ = 0;
    std::array<int, kAlarmCount> alarms_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The frame in which each alarm must not be counted down (set earlier in
    // that same frame, before or during the alarm phase).
    std::array<std::uint64_t, kAlarmCount> alarm_set_at_{};
    double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
    // Timeline run on this instance.
    int timeline_ = -1;
    long timeline_pos_ = 0;
    std::size_t timeline_next_ = 0;
    bool timeline_loop_ = false;
    // Counts starts and stops, so a moment that replaces the run is noticed.
    std::uint32_t timeline_run_ = 0;
};

} // namespace rt

#define RT_OBJECT_IMPL(Name, Sprite, Parent)                                                       \
  public:                                                                                          \
    static const ::rt::TypeInfo& static_type() {                                                   \
        static const ::rt::TypeInfo info{#Name, Sprite, Parent};                                   \
        return info;                                                                               \
    }                                                                                              \
    const ::rt::TypeInfo& type() const override {                                                  \
        return static_type();                                                                      \
    }

// Declares an object type and the name of its sprite, or nullptr for none.
#define RT_OBJECT(Name, Sprite) RT_OBJECT_IMPL(Name, Sprite, nullptr)
// An object type that collides as Parent (and as itself).
// Handlers registered for Parent receive it as a Parent&, so the C++ class must
// derive from Parent.
#define RT_OBJECT_AS(Name, Sprite, Parent) RT_OBJECT_IMPL(Name, Sprite, &Parent::static_type())
