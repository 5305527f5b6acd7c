#pragma once
// Helpers shared by the screens' scenario tests.

#include "game/banners.hpp"
#include "game_harness.hpp"
#include "runtime/ini.hpp"
#include "stages/moment.hpp"
#include "stages/schedule.hpp"

#include <string>
#include <vector>

namespace test {

// Empty schedules in place of every numbered one (the stages' and
// training's), so a test of the screens can stay in lv1 or lv2 at any stage
// without waves.
inline void quiet_schedules(Game& g) {
    for (const stages::Schedule* s : stages::all_schedules())
        if (s->number) g.e.add_timeline(*s->number, rt::Timeline{"quiet", {}});
}

// A schedule whose one moment is the end moment, so a stage ends in moments.
inline rt::Timeline short_stage() {
    rt::Timeline tl;
    tl.name = "short_stage";
    tl.moments.push_back({5, [](rt::Instance& driver) {
                              driver.engine().create<game::obj_stages2>(64, -192);
                              driver.engine().create<game::obj_complete>(64, -96);
                          }});
    return tl;
}

// The sprites drawn this frame under `name`, in drawing order.
inline std::vector<rt::headless::DrawCall> drawn(Game& g, const std::string& name) {
    std::vector<rt::headless::DrawCall> out;
    for (const auto& c : g.platform.renderer.calls)
        if (c.kind == rt::headless::DrawCall::sprite && c.name == name) out.push_back(c);
    return out;
}

// The sounds played, in order, from the `from`-th audio call on.
inline std::vector<std::string> sounds_since(const Game& g, std::size_t from) {
    std::vector<std::string> out;
    const auto& calls = g.platform.audio.calls;
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].op == rt::headless::RecordingAudio::Call::play) out.push_back(calls[i].name);
    return out;
}

inline double saved(Game& g, const std::string& key) {
    rt::IniFile ini = rt::IniFile::read_from(g.e.storage(), game::kSaveFile);
    return ini.read_real("save", key, -1);
}

} // namespace test
