#include "game/stage_driver.hpp"

#include "game/obj_control.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform.hpp"
#include "stages/stages.hpp"

namespace game {

void obj_level1::on_create() {
    const double s = control(engine()).stage;
    if (!stages::is_stage(s)) return; // no schedule, no waves
    engine().start_timeline(*this, stages::schedule_number(static_cast<int>(s)), 0, false);
}

namespace {

// The how-to lines, centred on a dark band across the room's middle.
struct HowTo {
    rt::Rect band;
    double line_top, line_gap;
    rt::Color shade, ink;
};
constexpr HowTo kHowTo{{0, 300, 512, 72}, 310, 28, {6, 12, 24, 170}, {255, 255, 255, 255}};
constexpr const char* kHowToLines[] = {"DRAG TO STEER, HOLD TO FIRE", "TAP BOMB TO DROP A BOMB"};

} // namespace

void obj_level_trng::on_create() {
    age = 0;
    engine().start_timeline(*this, stages::kTrainingScheduleNumber, 0, true);
}

void obj_level_trng::on_draw_gui(rt::Renderer& r) {
    if (age >= kHowToFrames) return;
    r.fill_rect(kHowTo.band, kHowTo.shade);
    double y = kHowTo.line_top;
    for (const char* line : kHowToLines) {
        r.draw_text("fnt_hud", kHowTo.band.w / 2, y, line, kHowTo.ink, rt::Align::centre);
        y += kHowTo.line_gap;
    }
}

} // namespace game
