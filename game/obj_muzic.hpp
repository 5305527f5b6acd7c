#pragma once
// The background music.

#include "runtime/instance.hpp"

namespace game {

// Plays the music for as long as its room lasts.
class obj_muzic : public rt::Instance {
    RT_OBJECT(obj_muzic, nullptr)
  public:
    static constexpr const char* kMusic = "snd_bg";
    void on_room_start() override;
    void on_room_end() override;
};

} // namespace game
