// Contacts between the plane, its shots, the enemies and their shots. Each
// side of a contact acts in its own turn, in creation order, and a destroyed
// instance takes no later contact: so a shot is spent on the first enemy that
// handles it and an enemy counts one kill at most. A ram is settled whole in
// whichever side's turn comes first, so the plane loses its hit point
// whether it was made before the enemy or after it.
#include "game/enemies.hpp"
#include "game/enemy_shots.hpp"
#include "game/game.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/player_shots.hpp"
#include "runtime/engine.hpp"

namespace game {

void add_combat_collisions(rt::Engine& e) {
    // The plane's side.
    e.on_collision<obj_MyPlane, Enemy>([](obj_MyPlane& plane, Enemy&) { plane.hit(); });
    e.on_collision<obj_MyPlane, EnemyShot>([](obj_MyPlane& plane, EnemyShot& shot) {
        shot.destroy();
        plane.hit();
    });
    e.on_collision<obj_MyPlane, obj_click>(
        [](obj_MyPlane&, obj_click& marker) { marker.destroy(); });

    // The player shot's side: at weapon level 3 it takes the plane's side.
    e.on_collision<obj_Player_Bullet, obj_MyPlane>(
        [](obj_Player_Bullet& shot, obj_MyPlane& plane) { shot.touch_plane(plane.stanga); });

    // The enemy's side: every kill is counted here.
    e.on_collision<Enemy, obj_MyPlane>([](Enemy& enemy, obj_MyPlane& plane) {
        plane.hit(); // a no-op when the plane's own turn came first
        enemy.rammed();
    });
    e.on_collision<Enemy, obj_Player_Bullet>(
        [](Enemy& enemy, obj_Player_Bullet& shot) { enemy.shot_by(shot); });
    e.on_collision<Enemy, obj_special>([](Enemy& enemy, obj_special&) { enemy.bombed(); });
}

} // namespace game
