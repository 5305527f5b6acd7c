/*
 * Turns events into latched state that feed hands to the engine once a frame. The pointer belongs
 * to whichever source went down first; a finger held down meanwhile does not take over when that
 * one lifts, but must go down again.
 */
#include "runtime/platform/window/input_tracker.hpp"

namespace rt::window {

void InputTracker::finger_down(Finger f, Point at) {
    if (steering_ != Steering::none) return;
    steering_ = Steering::finger;
    finger_ = f;
    pointer_.press(at);
}

void InputTracker::finger_move(Finger f, Point at) {
    if (steers(f)) pointer_.move(at);
}

void InputTracker::finger_up(Finger f, Point at) {
    if (!steers(f)) return;
    steering_ = Steering::none;
    pointer_.release(at);
}

void InputTracker::mouse_down(Point at) {
    if (steering_ != Steering::none) return;
    steering_ = Steering::mouse;
    pointer_.press(at);
}

void InputTracker::mouse_move(Point at) {
    if (steering_ == Steering::mouse) pointer_.move(at);
}

void InputTracker::mouse_up(Point at) {
    if (steering_ != Steering::mouse) return;
    steering_ = Steering::none;
    pointer_.release(at);
}

void InputTracker::key(Key key, int binding, bool down) {
    auto k = static_cast<std::size_t>(key);
    const std::uint32_t bit = 1u << binding;
    // With bindings 0 and 1 down the mask is 3; lifting 0 leaves 2, so the key stays held.
    bindings_[k] = down ? bindings_[k] | bit : bindings_[k] & ~bit;
    keys_[k].set(bindings_[k] != 0);
}

void InputTracker::release_all() {
    steering_ = Steering::none;
    // Lifts where the pointer last was, so it does not jump. A press not yet fed still counts for
    // one frame.
    pointer_.release(pointer_.at());
    bindings_.fill(0);
    for (Latch& k : keys_)
        k.set(false);
}

void InputTracker::feed(Input& input) {
    PointerLatch::Sample s = pointer_.take();
    input.set_pointer(s.down, s.at.x, s.at.y);
    for (std::size_t k = 0; k < keys_.size(); ++k)
        input.set_key(static_cast<Key>(k), keys_[k].take());
}

} // namespace rt::window
