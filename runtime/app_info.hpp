#pragma once
// What the engine's platforms are told about the game they run. The facts
// are the game's (it makes this value); the platforms only carry them out.

#include <string>

namespace rt {

struct AppInfo {
    std::string title;        // the window's
    std::string organisation; // the player's files are kept under these two
    std::string application;
    int room_width = 0, room_height = 0; // the picture shown before the first frame
    std::string default_font;            // drawn for a font the manifest does not name
    std::string ad_font, ad_small_font;  // the ads' stand-ins' text
};

} // namespace rt
