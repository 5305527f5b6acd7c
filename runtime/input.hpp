#pragma once
// Touch seen as one mouse pointer in room coordinates, on-screen keys over GUI
// rectangles that hold a key down while a touch lies inside them, and the
// physical keys. The platform sets the state before each frame; the engine
// turns changes into press and release events. A touch still down when a room
// starts was meant for the room before: the new room sees no pointer, and no
// on-screen key held by it, until that touch is lifted.

#include "runtime/types.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace rt {

struct VirtualKeyHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const VirtualKeyHandle&) const = default;
};

class Input {
  public:
    // ---- fed by the platform (or a test) ------------------------------------
    void set_pointer(bool down, double x, double y);
    void set_key(Key key, bool down) { physical_[static_cast<std::size_t>(key)] = down; }
    void release_all();

    // ---- on-screen keys ----------------------------------------------------
    VirtualKeyHandle add_virtual_key(const Rect& rect, Key key);
    void remove_virtual_key(VirtualKeyHandle h);
    void clear_virtual_keys() { vkeys_.clear(); }
    bool has_virtual_key(VirtualKeyHandle h) const;
    int virtual_key_count() const { return static_cast<int>(vkeys_.size()); }
    std::vector<std::pair<Rect, Key>> virtual_keys() const;

    bool raw_down() const { return raw_down_; }
    double raw_x() const { return raw_x_; }
    double raw_y() const { return raw_y_; }

    // ---- read by the game --------------------------------------------------
    double pointer_x() const { return x_; }
    double pointer_y() const { return y_; }
    bool pointer_down() const { return down_; }
    bool pointer_pressed() const { return down_ && !was_down_; }
    bool pointer_released() const { return !down_ && was_down_; }
    bool key_down(Key k) const { return keys_[static_cast<std::size_t>(k)]; }
    bool key_pressed(Key k) const {
        auto i = static_cast<std::size_t>(k);
        return keys_[i] && !prev_keys_[i];
    }
    bool key_released(Key k) const {
        auto i = static_cast<std::size_t>(k);
        return !keys_[i] && prev_keys_[i];
    }

    // ---- driven by the engine ---------------------------------------------
    // Latches this frame's state: pointer edges and the keys, physical or held
    // by a touch inside an on-screen key.
    void begin_frame(bool pointer_taken);
    // A room starts: a touch down now is set aside until it lifts, and a key
    // only that touch held goes up without a release.
    void start_room();

  private:
    struct VKey {
        std::uint32_t id;
        Rect rect;
        Key key;
    };
    bool raw_down_ = false;
    bool held_over_ = false; // the touch down now began before this room
    double raw_x_ = 0, raw_y_ = 0;
    bool down_ = false, was_down_ = false;
    double x_ = 0, y_ = 0;
    std::array<bool, kKeyCount> physical_{};
    std::array<bool, kKeyCount> keys_{};
    std::array<bool, kKeyCount> prev_keys_{};
    std::vector<VKey> vkeys_;
    std::uint32_t next_vkey_ = 1;
};

} // namespace rt
