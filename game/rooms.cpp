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
// What rooms draw beyond the instances they place: the heads-up display, what
// a stage makes as it runs, the questions and panels that open, and the house
// ads' full-screen card in the shop.
constexpr const char* kHudPictures[] = {"spr_expr_bar",  "spr_expr_frame", "spr_live_bar1",
                                        "spr_live_bar2", "spr_score_icon", "spr_wepons_dr"};
constexpr const char* kAdPictures[] = {"spr_ad_card", "spr_prom1", "spr_prom2", "spr_prom3"};
constexpr const char* kCombatPictures[] = {
    "spr_my2",        "spr_my3",           "spr_bullet1",       "spr_bullet2",    "spr_bullet3",
    "spr_bullet4",    "spr_bullet_nou",    "spr_enemy1",        "spr_enemy1prim", "spr_enemy2",
    "spr_enemy3",     "spr_enemy3prim",    "spr_enemy4",        "spr_enemy5",     "spr_enemy5prim",
    "spr_enemy6",     "spr_enemy6prim",    "spr_enemy7",        "spr_enemy8",     "spr_enemy8prim",
    "spr_enemy_boss", "spr_enemy_bullet1", "spr_enemy_bullet2", "spr_explosion1", "spr_explosion2",
    "spr_gameO",      "spr_complete",      "spr_complit_fin"};
constexpr const char* kNewGamePictures[] = {"spr_are_you", "spr_yes", "spr_no"};
constexpr const char* kShopPictures[] = {"spr_back", "spr_badge", "spr_lumina", "spr_next",
                                         "spr_upgrade"};
constexpr const char* kResultPictures[] = {"spr_congradulation", "spr_nemy_kill", "spr_procentaj"};

template <std::size_t N> void draws(rt::RoomDef& room, const char* const (&pictures)[N]) {
    room.pictures.insert(room.pictures.end(), std::begin(pictures), std::end(pictures));
}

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
            room.leads_to = {kMainRoom};
        } else if (n == kMainRoom) {
            room.decals.push_back({"spr_title", 32, 300});
            fill_main_menu(room);
            draws(room, kNewGamePictures);
            room.leads_to = {kStageRoom, kTrainingRoom, kShopRoom};
        } else if (n == kShopRoom) {
            fill_shop(room);
            draws(room, kHudPictures);
            draws(room, kShopPictures);
            draws(room, kAdPictures);
            room.leads_to = {kStageRoom, kMainRoom};
        } else if (n == kResultRoom) {
            fill_result(room);
            draws(room, kResultPictures);
            room.leads_to = {kStageRoom, kShopRoom, kMainRoom};
        } else if (n == kMissionsRoom) {
            fill_missions(room);
            for (int frame : kMissionButtonFrames)
                room.leads_to.push_back(stage_room(frame));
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
            draws(room, kHudPictures);
            draws(room, kCombatPictures);
            // Shot down: the shop, or the main menu from the training.
            room.leads_to = {n == kTrainingRoom ? kMainRoom : kShopRoom};
            if (n != kTrainingRoom) room.leads_to.push_back(kResultRoom);
        }
        if (n != kLoadingRoom) room.place<obj_muzic>(0, 0);
        e.add_room(std::move(room));
    }
}

} // namespace game
