// The rooms of the game in their order, and what each one holds.
#include "game/ads.hpp"
#include "game/banners.hpp"
#include "game/game.hpp"
#include "game/menus.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/obj_control.hpp"
#include "game/obj_muzic.hpp"
#include "game/obj_set.hpp"
#include "game/result_screen.hpp"
#include "game/room_names.hpp"
#include "game/scenery.hpp"
#include "game/shop.hpp"
#include "game/stage_driver.hpp"
#include "game/training_hint.hpp"
#include "runtime/engine.hpp"

namespace game {

namespace {

// The main menu: its buttons stay clear of the new-game question, which
// covers (80, 288)-(432, 608), so nothing under it can be pressed.
void fill_main_menu(rt::RoomDef& room) {
    room.place<obj_new>(48, 96);
    room.place<obj_continue>(272, 96);
    room.place<obj_training>(48, 184);
    room.place<obj_exit>(272, 184);
    room.place<obj_prom1>(24, 624);
    room.place<obj_prom2>(184, 624);
    room.place<obj_prom3>(344, 624);
}

// The shop's items stand centred in a grid above its on-screen keys, with gaps
// so that one light covers one item.
constexpr double kShopColumn[] = {64, 192, 320, 448};
constexpr double kShopRow[] = {128, 240, 352, 464};

void fill_shop(rt::RoomDef& room) {
    room.place<obj_set>(0, 0);
    room.place<obj_skils>(kShopColumn[0], kShopRow[0]); // hit points
    room.place<obj_skils>(kShopColumn[1], kShopRow[0], [](obj_skils& s) { s.viata = 1; });
    for (int frame = 1; frame <= 2; ++frame)
        room.place<obj_ships>(kShopColumn[1 + frame], kShopRow[0],
                              [frame](obj_ships& s) { s.image_index = frame; });
    for (int k = 1; k <= kWeaponLevels; ++k)
        room.place<obj_weapon>(kShopColumn[(k - 1) % 4], kShopRow[1 + (k - 1) / 4],
                               [k](obj_weapon& w) { w.image_index = k; });
    room.place<obj_ins>(0, 0);
}

void fill_result(rt::RoomDef& room) {
    room.place<obj_stage_menu>(64, 56);
    room.place<obj_retry>(64, 560);
    room.place<obj_next2>(288, 560);
}

// Mission select: a grid of three columns, the button of mission f in cell f
// and, from mission 2 on, its picture under it.
void mission_cell(int frame, double& x, double& y) {
    x = 32 + 160 * ((frame - 1) % 3);
    y = 64 + 96 * ((frame - 1) / 3);
}

void fill_missions(rt::RoomDef& room) {
    double x = 0, y = 0;
    for (int frame : kMissionButtonFrames) {
        mission_cell(frame, x, y);
        room.place<obj_misiuniA>(x, y, [frame](obj_misiuniA& m) { m.image_index = frame; });
    }
    for (int frame : kMissionPictureFrames) {
        mission_cell(frame, x, y);
        room.place<obj_misiuniB>(x, y + 68, [frame](obj_misiuniB& m) { m.image_index = frame; });
    }
}

} // namespace

void add_rooms(rt::Engine& e) {
    for (const char* name : kRoomOrder) {
        rt::RoomDef room;
        room.name = name;
        room.width = kRoomWidth;
        room.height = kRoomHeight;
        room.speed = kRoomSpeed;
        const std::string_view n = name;
        if (is_stage_room(n)) {
            room.background_sprite = "spr_sea";
            room.background_vspeed = 1; // slower than the islands drifting over it
        } else {
            room.background_sprite = "spr_menu_bg";
        }
        if (n == kLoadingRoom) {
            room.place<obj_control>(0, 0);
            room.place<obj_loading>(64, 288);
        } else if (n == kMainRoom) {
            room.decals.push_back({"spr_title", 32, 300});
            fill_main_menu(room);
        } else if (n == kShopRoom) {
            fill_shop(room);
        } else if (n == kResultRoom) {
            fill_result(room);
        } else if (n == kMissionsRoom) {
            fill_missions(room);
        } else if (n == kStageRoom) {
            room.place<obj_level1>(0, 0);
            room.place<obj_stages1>(64, 256);
            room.place<obj_banner_stop>(64, 400);
        } else if (n == kTrainingRoom) {
            room.place<obj_level_trng>(0, 0);
            room.place<obj_training_hint>(0, 0);
        }
        if (is_stage_room(n)) {
            room.place<obj_Island1>(128, 160);
            room.place<obj_set>(0, 0);
            room.place<obj_MyPlane>(obj_MyPlane::kStartX, obj_MyPlane::kRow);
        }
        if (n != kLoadingRoom) room.place<obj_muzic>(0, 0);
        e.add_room(std::move(room));
    }
}

} // namespace game
