#pragma once
// A simple built-in player for headless runs: the finger stays down and
// steers the plane under the nearest enemy ahead of it.

#include "game/boot.hpp"
#include "game/obj_MyPlane.hpp"
#include "game/obj_control.hpp"
#include "game/room_names.hpp"
#include "game/spawn.hpp"
#include "runtime/engine.hpp"
#include "runtime/platform/headless/headless.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace autopilot {

inline void steer(rt::Engine& e) {
    const game::obj_MyPlane* plane = e.first<game::obj_MyPlane>();
    if (!plane) {
        e.input().set_pointer(false, 0, 0);
        return;
    }
    const rt::Instance* target = nullptr;
    double best = INFINITY;
    e.each_instance([&](const rt::Instance& i) {
        if (!game::is_enemy(i) || i.y < 0 || i.y > e.room_height() || i.y >= plane->y) return;
        double d = std::hypot(i.x - plane->x, i.y - plane->y);
        if (d < best) {
            best = d;
            target = &i;
        }
    });
    double x = target ? target->x : e.room_width() / 2.0;
    // A finger a marker offset below the plane's row keeps the plane on it.
    using game::obj_MyPlane;
    e.input().set_pointer(true, std::clamp(x, 40.0, e.room_width() - 40.0),
                          obj_MyPlane::kRow + obj_MyPlane::kMarkerOffset);
}

struct Result {
    int stage = 0;
    std::size_t created = 0;
    double kills = 0, rating = 0;
    std::string room;
    long frames = 0;
    int peak_instances = 0; // the most alive at once, for judging the load
};

// Asks for the stage room at `stage`, with that weapon level and hit points.
inline void enter_stage(rt::Engine& e, int stage, int weapon, double hp) {
    game::obj_control& ctl = game::control(e);
    ctl.stage = stage;
    ctl.bullet = weapon;
    ctl.hp = hp;
    ctl.kils = 0;
    e.goto_room(game::kStageRoom);
}

// Plays the current stage from the stage room until the game leaves it (or
// max_frames pass). The engine must be started and past its save-file load.
inline Result play_stage(rt::Engine& e, int stage, int weapon, double hp, long max_frames) {
    game::obj_control& ctl = game::control(e);
    enter_stage(e, stage, weapon, hp);
    e.frame();
    std::set<rt::InstanceId> seen;
    Result r;
    r.stage = stage;
    while (e.running() && e.room_name() == game::kStageRoom && r.frames < max_frames) {
        steer(e);
        e.frame();
        ++r.frames;
        r.peak_instances = std::max(r.peak_instances, e.instance_count());
        e.each_instance([&](const rt::Instance& i) {
            if (game::is_enemy(i)) seen.insert(i.id());
        });
    }
    e.input().set_pointer(false, 0, 0);
    r.created = seen.size();
    r.kills = ctl.kils;
    r.rating = ctl.procentaj_disp;
    r.room = e.room_name();
    return r;
}

inline constexpr long kStageFrameLimit = 30 * 60 * 20; // twenty minutes of play

// A fresh game on `assets`, headless and silent, started and past its save
// load, plays `stage` as play_stage() does. The headless platform keeps its
// files in memory: a simulation never touches a player's save.
inline Result simulate_stage(const game::Assets& assets, std::uint64_t seed, int stage, int weapon,
                             double hp, long max_frames = kStageFrameLimit) {
    rt::headless::HeadlessPlatform platform;
    platform.renderer.record = false;
    std::unique_ptr<rt::Engine> e = game::boot(platform.platform(), assets, seed);
    for (int i = 0; i < game::obj_control::kSaveLoadDelay; ++i)
        e->frame();
    return play_stage(*e, stage, weapon, hp, max_frames);
}

// The simulator's one line for a stage played:
//   stage=S created=N kills=K rating=R room=NAME frames=F peak=P
inline std::string outcome_line(const Result& r) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "stage=%d created=%zu kills=%.0f rating=%.0f room=%s frames=%ld peak=%d", r.stage,
                  r.created, r.kills, r.rating, r.room.c_str(), r.frames, r.peak_instances);
    return line;
}

} // namespace autopilot
