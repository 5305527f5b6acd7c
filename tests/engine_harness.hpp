#pragma once
// A headless engine for tests of the engine itself, with a few plain sprites.

#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"

#include <memory>
#include <string>
#include <vector>

namespace test {

inline rt::SpriteBank plain_sprites() {
    rt::SpriteBank bank;
    auto add = [&](const char* name, int w, int h, int frames) {
        rt::Sprite s;
        s.name = name;
        s.width = w;
        s.height = h;
        s.origin_x = w / 2.0;
        s.origin_y = h / 2.0;
        s.bbox = {0, 0, double(w), double(h)};
        s.has_bbox = true;
        s.frames = frames;
        bank.add(s);
    };
    add("spr_box", 16, 16, 1);
    add("spr_anim", 16, 16, 4);
    return bank;
}

// A room the size and speed of the game's (the engine has none of its own).
inline rt::RoomDef room(const char* name) {
    rt::RoomDef r;
    r.name = name;
    r.width = 512;
    r.height = 704;
    r.speed = 30;
    return r;
}

struct World {
    rt::SpriteBank sprites = plain_sprites();
    rt::headless::HeadlessPlatform platform;
    std::unique_ptr<rt::Engine> engine = std::make_unique<rt::Engine>(platform.platform(), sprites);
    rt::Engine& e = *engine;

    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            e.frame();
    }
    void touch(double x, double y) { e.input().set_pointer(true, x, y); }
    void lift() { e.input().set_pointer(false, 0, 0); }
};

} // namespace test
