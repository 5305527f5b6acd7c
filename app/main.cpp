// The game's entry point. Until the desktop platform lands it only starts the
// engine headless for a moment and says so.
#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"

#include <iostream>

int main() {
    rt::SpriteBank sprites;
    rt::headless::HeadlessPlatform platform;
    rt::Engine engine(platform.platform(), sprites);
    rt::RoomDef room;
    room.name = "rm_loading";
    engine.add_room(room);
    engine.start();
    for (int i = 0; i < 30; ++i) engine.frame();
    std::cout << "Thirty Skies: engine ran " << engine.frame_number()
              << " frames headless; the desktop window is not built yet.\n";
    return 0;
}
