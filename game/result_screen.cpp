/*
 * Plays out the end of a stage from the figures held by the control object. The menu's two alarms
 * bring in the kill count and then the rating, and the rating's own alarm decides whether the
 * stage is passed. That verdict reaches the next button only through its image_index, which the
 * button's touch handlers read back.
 */
#include "game/result_screen.hpp"

#include "game/obj_control.hpp"
#include "game/palette.hpp"
#include "game/room_names.hpp"
#include "game/save.hpp"
#include "runtime/engine.hpp"
#include "runtime/whole_number.hpp"
#include "stages/stages.hpp"

#include <string>

namespace game {

void obj_stage_menu::on_create() {
    image_speed = 0;
    stage = 1;
    set_alarm(0, kKillsAfter);
    set_alarm(1, kRatingAfter);
}

void obj_stage_menu::on_alarm(int index) {
    if (index == 0) {
        engine().play_sound("snd_apare");
        engine().create<obj_nemy_kill>(96, 320);
    } else if (index == 1) {
        engine().play_sound("snd_apare");
        engine().create<obj_procentaj>(64, 416);
    }
}

void obj_stage_menu::on_step() {
    stage = control(engine()).stage;
    image_index = stage;
}

namespace {

// The result screen's text, from the picture's top-left corner.
struct ResultText {
    double centre_x;
    double kills_top, pass_top;
    double pass_mark_top; // under the rating's track
    rt::Color ink, short_of, enough;
};
constexpr ResultText kResultText{
    162, 10, 36, 98, palette::kWhite, palette::kCoral, palette::kGreen};

} // namespace

void obj_nemy_kill::on_draw(rt::Renderer& r) {
    rt::Instance::on_draw(r);
    const obj_control& c = control(engine());
    const ResultText& t = kResultText;
    // Derived from the same kPassMark that the rating's alarm tests, so changing the mark moves
    // this number, the PASS label and the verdict together.
    const double need = obj_control::fewest_kills_for(obj_procentaj::kPassMark, c.stage_disp);
    r.draw_text("fnt_hud", x + t.centre_x, y + t.kills_top, "SHOT DOWN " + rt::whole_text(c.kils),
                t.ink, rt::Align::centre);
    r.draw_text("fnt_small", x + t.centre_x, y + t.pass_top,
                "NEED " + rt::whole_text(need) + " TO PASS", c.kils >= need ? t.enough : t.short_of,
                rt::Align::centre);
}

void obj_procentaj::on_draw(rt::Renderer& r) {
    rt::Instance::on_draw(r);
    // Frames 0 to frames - 1 span the sprite's width, hence the minus one: with 101 frames, a mark
    // of 10 would sit a tenth of the way along.
    const double at = sprite->width * kPassMark / (sprite->frames - 1);
    r.draw_text("fnt_small", x + at, y + kResultText.pass_mark_top, "PASS", kResultText.ink,
                rt::Align::centre);
}

void obj_procentaj::on_create() {
    procentaj = 0;
    // The rating appears at 60 and rolls for 45, so the next button stays locked until about 105
    // after the menu is created.
    set_alarm(0, kRollFrames);
}

void obj_procentaj::on_step() {
    procentaj = control(engine()).procentaj_disp;
}

void obj_procentaj::on_alarm(int index) {
    if (index != 0) return;
    rt::Engine& e = engine();
    image_speed = 0;
    image_index = procentaj;
    // Exactly 10 passes; anything lower returns here and leaves the next button on frame 0.
    if (procentaj < kPassMark) {
        e.play_sound("snd_procentaj0");
        return;
    }
    e.play_sound("snd_procentaj50");
    e.each<obj_next2>([](obj_next2& next) { next.image_index = 1; });
    if (control(e).stage == stages::kLastStage) e.create<obj_congradulation>(16, 112);
}

void obj_next2::on_create() {
    image_speed = 0;
    image_index = 0;
}

void obj_next2::on_touch_press() {
    if (image_index == 0) engine().play_sound(kCancelSound);
    if (image_index == 1) engine().play_sound(kClickSound);
}

void obj_next2::on_touch_release() {
    if (image_index != 1) return;
    rt::Engine& e = engine();
    obj_control& c = control(e);
    if (c.stage < stages::kLastStage) {
        c.kils = 0;
        // Raised before saving, so the file already holds the stage to be played next.
        c.stage += 1;
        save_game(e, c);
        e.goto_room(kShopRoom);
    } else {
        e.goto_room(kMainRoom);
    }
}

void obj_retry::on_touch_release() {
    // The stage number is left alone, so the same stage is played again from zero kills.
    control(engine()).kils = 0;
    engine().goto_room(kStageRoom);
}

} // namespace game
