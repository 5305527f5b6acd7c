/*
 * Builds one room for trying out the platform and registers it with the engine. install only
 * describes the room; the movers, stills and text overlay come into being when its creation code
 * runs. That code picks its pictures from the engine's sprite bank, so it adapts to what is
 * loaded. From then on the objects run on their own handlers and share nothing but the engine.
 */
#include "app/demo.hpp"

#include <cmath>

namespace demo {

namespace {

constexpr int kMovers = 100;
constexpr int kMaxMoverSize = 96; // wider sprites (banners) are not movers
constexpr rt::Color kBackground{18, 26, 58, 255};
constexpr rt::Color kMarker{255, 214, 0, 255};

class Mover : public rt::Instance {
    RT_OBJECT(Mover, nullptr)
  public:
    double spin = 0;
    void on_step() override {
        // Turns only a sprite that is heading outward. At x = -3 with hspeed -2 the speed becomes
        // 2; if x is still below 0 a step later, the sign test fails and the sprite is not flipped
        // back.
        if ((x < 0 && hspeed() < 0) || (x > engine().room_width() && hspeed() > 0))
            set_hspeed(-hspeed());
        if ((y < 0 && vspeed() < 0) || (y > engine().room_height() && vspeed() > 0))
            set_vspeed(-vspeed());
        // fmod keeps the sign, so the angle stays between -360 and 360: 358 + 5 gives 3, and -358
        // - 5 gives -3.
        image_angle = std::fmod(image_angle + spin, 360.0);
    }
};

// Stays where it is and shows its frames.
class Still : public rt::Instance {
    RT_OBJECT(Still, nullptr)
};

class Hud : public rt::Instance {
    RT_OBJECT(Hud, nullptr)
  public:
    std::vector<std::string> sounds;
    std::size_t next_sound = 0;

    void on_global_touch_press() override {
        // Also keeps the modulo below from dividing by zero.
        if (sounds.empty()) return;
        engine().play_sound(sounds[next_sound++ % sounds.size()]);
    }

    void on_draw_gui(rt::Renderer& r) override {
        rt::Input& in = engine().input();
        r.draw_text("fnt_hud", 8, 8, "frame " + std::to_string(engine().frame_number()));
        std::string pointer = "pointer " + std::to_string(int(in.pointer_x())) + ", " +
                              std::to_string(int(in.pointer_y()));
        r.draw_text("fnt_hud", 8, 32, pointer + (in.pointer_down() ? "  down" : ""));
        // Indexed by the value of rt::Key, so the order must follow that enum and there must be at
        // least kKeyCount names.
        static const char* kNames[] = {"space", "shift", "alt", "ctrl",
                                       "left",  "right", "up",  "down"};
        std::string keys = "keys";
        for (int k = 0; k < rt::kKeyCount; ++k)
            if (in.key_down(static_cast<rt::Key>(k))) keys += std::string(" ") + kNames[k];
        r.draw_text("fnt_hud", 8, 56, keys, {180, 200, 255, 255});
        if (in.pointer_down()) r.fill_rect({in.pointer_x() - 4, in.pointer_y() - 4, 8, 8}, kMarker);
    }
};

void place_still(rt::Engine& e, const char* sprite, double x, double y, double image_speed) {
    // A sprite the bank lacks is skipped, and the room does without it.
    if (!e.sprites().find(sprite)) return;
    Still& s = e.create<Still>(x, y);
    s.sprite = &e.sprite(sprite);
    s.image_speed = image_speed;
    s.depth = 10;
}

} // namespace

void install(rt::Engine& e, std::vector<std::string> sounds) {
    rt::RoomDef room;
    room.name = "demo";
    room.background = kBackground;
    // The list is captured by value because this code runs after install has returned.
    room.creation_code = [sounds](rt::Engine& e) {
        place_still(e, "demo_banner", 64, 300, 1.0 / 15);
        place_still(e, "demo_bar", 128, 420, 1);
        std::vector<const rt::Sprite*> small;
        for (const rt::Sprite* s : e.sprites().all())
            if (s->width <= kMaxMoverSize && s->height <= kMaxMoverSize) small.push_back(s);
        // With no sprite small enough there are no movers, and the modulo is never reached.
        for (int i = 0; !small.empty() && i < kMovers; ++i) {
            Mover& m = e.create<Mover>(e.random_real(32, 480), e.random_real(32, 672));
            m.sprite = small[std::size_t(i) % small.size()];
            m.set_motion(e.random_real(0, 360), e.random_real(1, 4));
            m.image_speed = 0.25;
            // Of 100 movers, 25 spin and 17 are half transparent; the 9 whose index divides by 12
            // are both.
            if (i % 4 == 0) m.spin = e.random_real(-6, 6);
            if (i % 6 == 0) m.image_alpha = 0.5;
        }
        e.create<Hud>(0, 0).sounds = sounds;
    };
    e.add_room(std::move(room));
}

} // namespace demo
