/*
 * Gives the platforms one constant description of the game, built on the first call, so the
 * returned reference stays valid afterwards.
 */
#include "game/app_info.hpp"

#include "game/game.hpp"

namespace game {

const rt::AppInfo& app_info() {
    static const rt::AppInfo info{
        .title = "Thirty Skies",
        .organisation = "ThirtySkies",
        .application = "ThirtySkies",
        .room_width = kRoomWidth,
        .room_height = kRoomHeight,
        .default_font = "fnt_hud",
        .ad_font = "fnt_hud",
        .ad_small_font = "fnt_small",
    };
    return info;
}

} // namespace game
