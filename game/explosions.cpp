#include "game/explosions.hpp"

#include "game/obj_gameO.hpp"
#include "runtime/engine.hpp"

namespace game {

namespace {
// Sprite frames advanced per frame: spr_explosion1 runs 16 frames, the plane's
// spr_explosion2 a second, the pause before the game-over banner.
constexpr double kExplosion1Speed = 0.5;
constexpr double kExplosion2Speed = 0.5;
constexpr double kGameOverX = 64, kGameOverY = 320;
} // namespace

void obj_Explosion1::on_create() {
    image_speed = kExplosion1Speed;
    engine().play_sound("snd_Explosion1");
}

void obj_Explosion2::on_create() {
    image_speed = kExplosion2Speed;
    engine().play_sound("snd_Explosion1");
}

void obj_Explosion2::on_animation_end() {
    engine().create<obj_gameO>(kGameOverX, kGameOverY);
    destroy();
}

} // namespace game
