/*
 * Keeps input in two layers. Platform calls change the raw pointer and the physical keys at any
 * moment, and begin_frame latches them into the state the game reads. Presses and releases come
 * from comparing two latched frames, so begin_frame must run once a frame.
 */
#include "runtime/input.hpp"

#include <algorithm>

namespace rt {

void Input::set_pointer(bool down, double x, double y) {
    raw_down_ = down;
    if (down) {
        raw_x_ = x;
        raw_y_ = y;
    }
}

void Input::release_all() {
    raw_down_ = false;
    physical_.fill(false);
}

VirtualKeyHandle Input::add_virtual_key(const Rect& rect, Key key) {
    vkeys_.push_back({next_vkey_, rect, key});
    return {next_vkey_++};
}

void Input::remove_virtual_key(VirtualKeyHandle h) {
    std::erase_if(vkeys_, [h](const VKey& k) { return k.id == h.id; });
}

bool Input::has_virtual_key(VirtualKeyHandle h) const {
    return std::any_of(vkeys_.begin(), vkeys_.end(), [h](const VKey& k) { return k.id == h.id; });
}

std::vector<std::pair<Rect, Key>> Input::virtual_keys() const {
    std::vector<std::pair<Rect, Key>> out;
    for (const VKey& k : vkeys_)
        out.emplace_back(k.rect, k.key);
    return out;
}

void Input::start_room() {
    // down_ counts too: if the touch has lifted since the last frame, the next begin_frame clears
    // the flag again.
    held_over_ = raw_down_ || down_;
    down_ = was_down_ = false;
    // begin_frame copies this into prev_keys_, so a key held only by touch leaves no release
    // behind.
    keys_ = physical_;
}

void Input::begin_frame(bool pointer_taken) {
    if (!raw_down_) held_over_ = false;
    const bool ours = raw_down_ && !held_over_; // down, and pressed in this room
    was_down_ = down_;
    down_ = ours && !pointer_taken;
    // The last position stays readable after the finger lifts.
    if (ours) {
        x_ = raw_x_;
        y_ = raw_y_;
    }
    prev_keys_ = keys_;
    keys_ = physical_;
    if (down_)
        for (const VKey& k : vkeys_)
            if (k.rect.contains(x_, y_)) keys_[static_cast<std::size_t>(k.key)] = true;
}

} // namespace rt
