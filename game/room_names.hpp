#pragma once
// The rooms' names, written once: the game goes to a room by its name, and a
// room's number is its place in kRoomOrder.

#include <string>
#include <string_view>

namespace game {

inline constexpr const char* kLoadingRoom = "rm_loading";
inline constexpr const char* kMainRoom = "rm_main";
inline constexpr const char* kStageRoom = "lv1"; // every stage is played here
inline constexpr const char* kTrainingRoom = "lv2";
inline constexpr const char* kShopRoom = "rm_buy";
inline constexpr const char* kResultRoom = "rm_stage_end";
inline constexpr const char* kMissionsRoom = "rm_misiuni";

inline constexpr const char* kRoomOrder[] = {
    kLoadingRoom,  kMainRoom, kStageRoom, kTrainingRoom, kShopRoom, kResultRoom,
    kMissionsRoom, "lv3",     "lv4",      "lv5",         "lv6",     "lv7",
    "lv8",         "lv9",     "lv10",     "lv11",        "lv12",    "lv13",
    "lv14",        "lv15",    "lv16",     "lv17",        "lv18"};

// The stage rooms are lv1 to lv18; mission button n leads to lv<n>.
inline constexpr std::string_view kStageRoomPrefix = "lv";
inline bool is_stage_room(std::string_view name) {
    return name.starts_with(kStageRoomPrefix);
}
inline std::string stage_room(int n) {
    return std::string(kStageRoomPrefix) + std::to_string(n);
}

} // namespace game
