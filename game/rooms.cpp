// The rooms of the game in their order, and what each one holds.
#include "game/banners.hpp"
#include "game/game.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/obj_control.hpp"
#include "game/stage_driver.hpp"

namespace game {

void add_rooms(rt::Engine& e) {
    for (const char* name : kRoomOrder) {
        rt::RoomDef room;
        room.name = name;
        room.width = kRoomWidth;
        room.height = kRoomHeight;
        room.speed = kRoomSpeed;
        const std::string n = name;
        if (n == "rm_loading") {
            room.place<obj_control>(0, 0);
        } else if (n == "lv1") {
            room.place<obj_level1>(0, 0);
            room.place<obj_stages1>(64, 256);
            room.place<obj_banner_stop>(64, 400);
        } else if (n == "lv2") {
            room.place<obj_level_trng>(0, 0);
        }
        if (n.starts_with("lv")) { // the gameplay rooms lv1 to lv18
            room.place<obj_MyPlane>(256, 560);
        }
        e.add_room(std::move(room));
    }
}

} // namespace game
