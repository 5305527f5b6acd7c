#pragma once
// One short line that tells the player the save file let them down (it could
// not be written, or the one there could not be read). It stays on screen a
// few seconds, through the room change that follows a save.

#include "runtime/instance.hpp"

#include <string>

namespace game {

inline constexpr const char* kSaveFailedText = "SAVE FAILED";
inline constexpr const char* kSaveUnreadableText = "SAVE FILE UNREADABLE";

class obj_save_notice : public rt::Instance {
    RT_OBJECT(obj_save_notice, nullptr)
  public:
    static constexpr int kShownFor = 120; // frames

    std::string text;

    void on_create() override;
    void on_alarm(int index) override;
    void on_draw(rt::Renderer&) override {}
    void on_draw_gui(rt::Renderer& r) override;
};

// Shows `text`; a notice already shown takes the new text and starts again.
void show_save_notice(rt::Engine& e, const std::string& text);

} // namespace game
