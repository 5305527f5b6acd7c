// The rooms of the game in their order, and what each one holds.
#include "game/game.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/obj_control.hpp"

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
        }
        if (n.starts_with("lv")) { // the gameplay rooms lv1 to lv18
            room.place<obj_MyPlane>(256, 560);
        }
        e.add_room(std::move(room));
    }
}

} // namespace game
