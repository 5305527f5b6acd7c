#pragma once
// What a platform's pointer and key events mean to the game, whatever the
// platform: one pointer steered by whichever went down first (a finger, or
// the mouse's button), the others ignored until it lifts; keys held while any
// of their bindings is down; and all of it sampled once a frame into the
// engine's input. The platform turns its own events into these calls, with
// positions already in room coordinates.

#include "runtime/input.hpp"
#include "runtime/platform/window/input_latch.hpp"

#include <array>
#include <cstdint>

namespace rt::window {

class InputTracker {
  public:
    // A finger by the touch device it is on and its number there.
    struct Finger {
        std::int64_t device = 0, id = 0;
        bool operator==(const Finger&) const = default;
    };

    void finger_down(Finger f, Point at);
    void finger_move(Finger f, Point at);
    void finger_up(Finger f, Point at);

    // The mouse's main button and the mouse's moves.
    void mouse_down(Point at);
    void mouse_move(Point at);
    void mouse_up(Point at);

    // `binding` (0-31) tells apart the platform's keys bound to one key (left
    // and right shift): the key is up once every one of them is.
    void key(Key key, int binding, bool down);

    // Focus lost or page hidden: the lifts will never be seen, so everything
    // goes up now.
    void release_all();

    // This frame's state: a press and lift since the last feed still count as
    // one frame down.
    void feed(Input& input);

  private:
    enum class Steering { none, mouse, finger };
    Steering steering_ = Steering::none;
    Finger finger_; // while a finger steers
    PointerLatch pointer_;
    std::array<Latch, kKeyCount> keys_;
    std::array<std::uint32_t, kKeyCount> bindings_{}; // which bindings of each key are down

    bool steers(Finger f) const { return steering_ == Steering::finger && finger_ == f; }
};

} // namespace rt::window
