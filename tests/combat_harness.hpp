#pragma once
// Combat scenarios: a game past its save-file load, standing in a bare room of
// its own so that no stage driver spawns anything, with helpers to make
// planes, enemies and shots and to look at what was made.

#include "game/enemies.hpp"
#include "game/enemy_shots.hpp"
#include "game/explosions.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/obj_gameO.hpp"
#include "game/player_shots.hpp"
#include "game_harness.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

struct Arena : Game {
    Arena() {
        rt::RoomDef room;
        room.name = "arena";
        room.width = game::kRoomWidth;
        room.height = game::kRoomHeight;
        room.speed = game::kRoomSpeed;
        e.add_room(room);
        boot_past_load();
        enter("arena");
    }

    game::obj_MyPlane& plane(double x = 256, double y = 560) {
        return e.create<game::obj_MyPlane>(x, y);
    }
    // A finger held so that the marker lands on the plane's own point: the
    // plane fires without moving.
    void hold_on(const game::obj_MyPlane& p) { touch(p.x, p.y + 128); }
    void tap_bomb_key() { touch(386, 664); }

    std::uint64_t now() const { return e.frame_number(); }
};

// Every live instance of the given types, in creation order.
template <class... T> std::vector<rt::Instance*> all_of(rt::Engine& e) {
    std::vector<rt::Instance*> out;
    (e.each<T>([&](T& t) { out.push_back(&t); }), ...);
    std::sort(out.begin(), out.end(),
              [](rt::Instance* a, rt::Instance* b) { return a->id() < b->id(); });
    return out;
}

// Every live instance that collides as T, in creation order.
template <class T> std::vector<rt::Instance*> all_as(rt::Engine& e) {
    std::vector<rt::Instance*> out;
    e.each_as<T>([&](T& t) { out.push_back(&t); });
    return out;
}

inline std::vector<rt::Instance*> player_shots(rt::Engine& e) {
    return all_as<game::obj_Player_Bullet>(e);
}

inline std::vector<rt::Instance*> shards(rt::Engine& e) {
    return all_as<game::obj_special>(e);
}

} // namespace test
