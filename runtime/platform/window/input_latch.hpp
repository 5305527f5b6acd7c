#pragma once
// Input state sampled once a frame. Events arrive between frames; a press and
// release that both fall between two frames must still reach the game as one
// frame held, or a quick tap would be lost.

#include "runtime/platform/window/layout.hpp"

namespace rt::window {

class Latch {
  public:
    void set(bool down) {
        if (down && !held_) pressed_ = true;
        held_ = down;
    }
    // Held now, or pressed at some point since the last take.
    bool take() {
        bool down = held_ || pressed_;
        pressed_ = false;
        return down;
    }
    bool held() const { return held_; }

  private:
    bool held_ = false, pressed_ = false;
};

// The touch pointer (mouse left button or first finger) in room coordinates.
class PointerLatch {
  public:
    struct Sample {
        bool down;
        Point at;
    };
    void press(Point p) {
        at_ = p;
        latch_.set(true);
    }
    void move(Point p) {
        if (latch_.held()) at_ = p;
    }
    void release(Point p) {
        if (latch_.held()) at_ = p;
        latch_.set(false);
    }
    Sample take() { return {latch_.take(), at_}; }
    Point at() const { return at_; }

  private:
    Latch latch_;
    Point at_;
};

} // namespace rt::window
