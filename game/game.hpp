#pragma once
// Everything the game adds to an engine: rooms in their order, timelines,
// collision handlers and the sounds it may play.

namespace rt {
class Engine;
}

namespace game {

// Room order; room 3 is the training room.
inline constexpr const char* kRoomOrder[] = {
    "rm_loading", "rm_main", "lv1",  "lv2",  "rm_buy", "rm_stage_end", "rm_misiuni", "lv3",
    "lv4",        "lv5",     "lv6",  "lv7",  "lv8",    "lv9",          "lv10",       "lv11",
    "lv12",       "lv13",    "lv14", "lv15", "lv16",   "lv17",         "lv18"};
inline constexpr int kRoomWidth = 512;
inline constexpr int kRoomHeight = 704;
inline constexpr int kRoomSpeed = 30;

void install(rt::Engine& e);

// The save file's name in the platform's storage.
inline constexpr const char* kSaveFile = "save.ini";

// Pieces of install(), one per family of object types.
void add_rooms(rt::Engine& e);
void add_stage_timelines(rt::Engine& e);
void add_combat_collisions(rt::Engine& e);
void add_banner_collisions(rt::Engine& e);
void add_shop_collisions(rt::Engine& e);

} // namespace game
