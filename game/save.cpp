#include "game/save.hpp"

#include "game/game.hpp"
#include "game/obj_control.hpp"
#include "runtime/ini.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr const char* kSection = "save";

enum class Range { any, whole_1_30, whole_0_12, ship, whole_from_1, from_0, flag };

struct Key {
    std::string name;
    double fallback;
    Range range;
};

bool in_range(double v, Range r) {
    if (!std::isfinite(v)) return false;
    bool whole = v == std::floor(v);
    switch (r) {
    case Range::any:
        return true;
    case Range::whole_1_30:
        return whole && v >= 1 && v <= 30;
    case Range::whole_0_12:
        return whole && v >= 0 && v <= 12;
    case Range::ship:
        return v == 1 || v == 2 || v == 3;
    case Range::whole_from_1:
        return whole && v >= 1;
    case Range::from_0:
        return v >= 0;
    case Range::flag:
        return v == 0 || v == 1;
    }
    return false;
}

// The keys in the order they are written and read, with the field each holds.
std::vector<std::pair<Key, double*>> keys(rt::Engine& e) {
    obj_control& c = control(e);
    std::vector<std::pair<Key, double*>> out = {
        {{"misiuni", 0, Range::any}, &c.misiuni}, {{"bullet", 0, Range::whole_0_12}, &c.bullet},
        {{"ship", 1, Range::ship}, &c.ship},      {{"level", 1, Range::whole_from_1}, &c.level},
        {{"expr", 0, Range::from_0}, &c.expr},    {{"stage", 1, Range::whole_1_30}, &c.stage},
        {{"score", 0, Range::from_0}, &e.score},
    };
    for (int n = 1; n <= 12; ++n)
        out.push_back({{"bullet" + std::to_string(n), 0, Range::flag}, &c.bulletN(n)});
    return out;
}

} // namespace

void load_game(rt::Engine& e) {
    rt::IniFile ini = rt::IniFile::read_from(e.storage(), kSaveFile);
    for (auto& [key, field] : keys(e)) {
        double v = ini.read_real(kSection, key.name, key.fallback);
        *field = in_range(v, key.range) ? v : key.fallback;
    }
}

void save_game(rt::Engine& e) {
    rt::IniFile ini;
    for (auto& [key, field] : keys(e))
        ini.write_real(kSection, key.name, *field);
    ini.write_to(e.storage(), kSaveFile);
}

} // namespace game
