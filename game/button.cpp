/*
 * Plays the click on a press; releases are left to derived types.
 */
#include "game/button.hpp"

#include "runtime/engine.hpp"

namespace game {

void Button::on_touch_press() {
    engine().play_sound(kClickSound);
}

} // namespace game
