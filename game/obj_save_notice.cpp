#include "game/obj_save_notice.hpp"

#include "runtime/engine.hpp"

namespace game {

namespace {

// A dark band under the ad banner's strip, clear of the HUD at the bottom.
constexpr rt::Rect kBand{0, 56, 512, 24};
constexpr double kTextTop = 61;
constexpr rt::Color kShade{6, 12, 24, 200};
constexpr rt::Color kInk{255, 120, 96, 255};

} // namespace

void obj_save_notice::on_create() {
    persistent = true;
    set_alarm(0, kShownFor);
}

void obj_save_notice::on_alarm(int index) {
    if (index == 0) destroy();
}

void obj_save_notice::on_draw_gui(rt::Renderer& r) {
    r.fill_rect(kBand, kShade);
    r.draw_text("fnt_small", kBand.x + kBand.w / 2, kTextTop, text, kInk, rt::Align::centre);
}

void show_save_notice(rt::Engine& e, const std::string& text) {
    obj_save_notice* notice = e.first<obj_save_notice>();
    if (!notice) notice = &e.create<obj_save_notice>(0, 0);
    notice->text = text;
    notice->set_alarm(0, obj_save_notice::kShownFor);
}

} // namespace game
