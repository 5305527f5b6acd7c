/*
 * Draws two lines of playing advice on a dark band until the hint's age runs out, choosing the
 * second line by the bomb stock at each draw.
 */
#include "game/training_hint.hpp"

#include "game/obj_control.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform.hpp"

namespace game {

namespace {

constexpr double kLineTop = 310, kLineGap = 28;
constexpr rt::Color kShade{6, 12, 24, 170}, kInk{255, 255, 255, 255};
constexpr const char* kSteerLine = "DRAG TO STEER, HOLD TO FIRE";
constexpr const char* kBombLine = "TAP BOMB TO DROP A BOMB";
constexpr const char* kNoBombLine = "NO BOMBS: BUY THEM IN THE SHOP";

} // namespace

void obj_training_hint::on_draw_gui(rt::Renderer& r) {
    // Steps come before drawing, so a hint made with its room is first drawn at age 1 and last at
    // 179.
    if (age >= kShownFrames) return;
    // The bomb key drops one only while the stock is above 0.
    const bool bombs = control(engine()).magie > 0;
    r.fill_rect(kBand, kShade);
    double y = kLineTop;
    for (const char* line : {kSteerLine, bombs ? kBombLine : kNoBombLine}) {
        r.draw_text("fnt_hud", kBand.x + kBand.w / 2, y, line, kInk, rt::Align::centre);
        y += kLineGap;
    }
}

} // namespace game
