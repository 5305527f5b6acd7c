#include "app/web/test_hooks.hpp"

#include "game/obj_control.hpp"
#include "runtime/platform/window/layout.hpp"
#include "tools/autopilot.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <map>
#include <sstream>

namespace web {

namespace {

// The page's game as the hooks reach it.
struct PageUnderTest {
    rt::Engine* engine = nullptr;
    rt::web::WebApp* app = nullptr;
    const game::Assets* assets = nullptr;
    std::string answer; // the last one, alive until the next call
};
PageUnderTest page;

std::string json_number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

} // namespace

void install_test_hooks(rt::Engine& e, rt::web::WebApp& app, const game::Assets& assets) {
    page = {&e, &app, &assets, {}};
}

} // namespace web

using web::page;

extern "C" {

// {"room":..., "frame":..., "running":..., the player's progress, the plane's
// place and how many instances of each type live.
EMSCRIPTEN_KEEPALIVE const char* skies_state() {
    rt::Engine& e = *page.engine;
    const game::obj_control& c = game::control(e);
    std::map<std::string, int> counts;
    const rt::Instance* plane = nullptr;
    e.each_instance([&](const rt::Instance& i) {
        ++counts[i.type().name];
        if (std::string(i.type().name) == "obj_MyPlane") plane = &i;
    });
    std::ostringstream out;
    out << "{\"room\":\"" << e.room_name() << "\",\"frame\":" << e.frame_number()
        << ",\"running\":" << (e.running() ? "true" : "false")
        << ",\"stage\":" << web::json_number(c.stage)
        << ",\"bullet\":" << web::json_number(c.bullet) << ",\"ship\":" << web::json_number(c.ship)
        << ",\"level\":" << web::json_number(c.level) << ",\"hp\":" << web::json_number(c.hp)
        << ",\"score\":" << web::json_number(e.score) << ",\"plane\":";
    if (plane)
        out << "{\"x\":" << web::json_number(plane->x) << ",\"y\":" << web::json_number(plane->y)
            << "}";
    else
        out << "null";
    out << ",\"counts\":{";
    const char* sep = "";
    for (const auto& [name, n] : counts) {
        out << sep << "\"" << name << "\":" << n;
        sep = ",";
    }
    out << "}}";
    page.answer = out.str();
    return page.answer.c_str();
}

// The recent frames' times in milliseconds, as a JSON array.
EMSCRIPTEN_KEEPALIVE const char* skies_frame_times() {
    std::ostringstream out;
    out << "[";
    const char* sep = "";
    for (float t : page.app->frame_times()) {
        out << sep << t;
        sep = ",";
    }
    out << "]";
    page.answer = out.str();
    return page.answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void skies_goto_room(const char* name) {
    page.engine->goto_room(name);
}

EMSCRIPTEN_KEEPALIVE void skies_set_score(double score) {
    page.engine->score = score;
}

// Enters the stage room at `stage` with weapon level `weapon`; with
// `steered`, the built-in player steers from then on.
EMSCRIPTEN_KEEPALIVE void skies_start_stage(int stage, int weapon, double hp, int steered) {
    autopilot::enter_stage(*page.engine, stage, weapon, hp);
    page.app->before_frame = steered ? std::function<void(rt::Engine&)>(autopilot::steer)
                                     : std::function<void(rt::Engine&)>();
}

// One stage played headless by the built-in player, as the desktop's
// simulator plays it, in the same words.
EMSCRIPTEN_KEEPALIVE const char* skies_simulate(int stage, double seed, int weapon, double hp) {
    page.answer = autopilot::outcome_line(autopilot::simulate_stage(
        *page.assets, static_cast<std::uint64_t>(seed), stage, weapon, hp));
    return page.answer.c_str();
}

} // extern "C"

// Where a tap lands on something, in the page's CSS pixels, through the
// letterbox that the renderer draws with and the input maps back through:
// `what` names an object type (the middle of its first instance's box), an
// on-screen key ("space", "shift", "alt", ...: the middle of its rectangle),
// or is empty for the room point (x, y). {"x":...,"y":...}, or null when
// nothing by that name is there.
extern "C" EMSCRIPTEN_KEEPALIVE const char* skies_on_screen(const char* what, double x, double y) {
    rt::Engine& e = *page.engine;
    const std::string name = what;
    bool found = name.empty();
    if (!found) {
        e.each_instance([&](const rt::Instance& i) {
            rt::Box b;
            if (found || name != i.type().name) return;
            found = true;
            x = i.x;
            y = i.y;
            if (i.collision_box(b)) {
                x = (b.left + b.right) / 2;
                y = (b.top + b.bottom) / 2;
            }
        });
    }
    constexpr const char* kKeyNames[rt::kKeyCount] = {"space", "shift", "alt", "control",
                                                      "left",  "right", "up",  "down"};
    for (const auto& [rect, key] : e.input().virtual_keys()) {
        if (found || name != kKeyNames[static_cast<int>(key)]) continue;
        found = true;
        x = rect.x + rect.w / 2;
        y = rect.y + rect.h / 2;
    }
    if (!found) return "null";
    double css_w = 0, css_h = 0;
    emscripten_get_element_css_size("#screen", &css_w, &css_h);
    const rt::window::Letterbox box = rt::window::fit_letterbox(
        {css_w, css_h}, {double(e.room_width()), double(e.room_height())});
    page.answer = "{\"x\":" + web::json_number(box.x + x * box.scale) +
                  ",\"y\":" + web::json_number(box.y + y * box.scale) + "}";
    return page.answer.c_str();
}
