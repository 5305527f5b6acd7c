#include "game/save.hpp"

#include "game/game.hpp"
#include "game/obj_control.hpp"
#include "runtime/engine.hpp"
#include "runtime/ini.hpp"
#include "runtime/whole_number.hpp"
#include "stages/stages.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr const char* kSection = "save";

enum class Range { any, stage, weapon, ship, whole_from_1, from_0, flag };

bool in_range(double v, Range r) {
    switch (r) {
    case Range::any:
        return std::isfinite(v);
    case Range::stage:
        return stages::is_stage(v);
    case Range::weapon:
        return rt::is_whole_in(v, 0, kWeaponLevels);
    case Range::ship:
        return rt::is_whole_in(v, 1, kPlaneTypes);
    case Range::whole_from_1:
        return rt::is_whole_in(v, 1, INFINITY);
    case Range::from_0:
        return std::isfinite(v) && v >= 0;
    case Range::flag:
        return rt::is_whole_in(v, 0, 1);
    }
    return false;
}

struct Key {
    std::string name;
    double fallback;
    Range range;
};

// The keys in the order they are written and read, with the field each holds.
// A new game's progress gives the fallbacks.
std::vector<std::pair<Key, double*>> keys(rt::Engine& e) {
    obj_control& c = control(e);
    static const Progress fresh;
    auto of = [&](const char* name, double Progress::*field, Range range) {
        return std::pair<Key, double*>{{name, fresh.*field, range}, &(c.*field)};
    };
    std::vector<std::pair<Key, double*>> out = {
        of("misiuni", &Progress::misiuni, Range::any),
        of("bullet", &Progress::bullet, Range::weapon),
        of("ship", &Progress::ship, Range::ship),
        of("level", &Progress::level, Range::whole_from_1),
        of("expr", &Progress::expr, Range::from_0),
        of("stage", &Progress::stage, Range::stage),
        {{"score", kStartingScore, Range::from_0}, &e.score},
    };
    for (std::size_t n = 1; n < fresh.bullets.size(); ++n)
        out.push_back(
            {{"bullet" + std::to_string(n), fresh.bullets[n], Range::flag}, &c.bullets[n]});
    return out;
}

} // namespace

void load_game(rt::Engine& e) {
    rt::IniFile ini(save_path(e));
    for (auto& [key, field] : keys(e)) {
        double v = ini.read_real(kSection, key.name, key.fallback);
        *field = in_range(v, key.range) ? v : key.fallback;
    }
    ini.close();
}

void save_game(rt::Engine& e) {
    rt::IniFile ini(save_path(e), rt::IniFile::Mode::fresh);
    for (auto& [key, field] : keys(e))
        ini.write_real(kSection, key.name, *field);
    ini.close();
}

} // namespace game
