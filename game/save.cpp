#include "game/save.hpp"

#include "game/obj_save_notice.hpp"
#include "game/progress.hpp"
#include "runtime/engine.hpp"
#include "runtime/ini.hpp"
#include "runtime/whole_number.hpp"
#include "stages/stages.hpp"

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr const char* kSection = "save";

// What a key may hold. The upper bounds lie far beyond anything play can
// reach and keep every value one the HUD can print and the game can count on.
struct Range {
    double lo, hi;
    bool whole;
    bool holds(double v) const { return whole ? rt::is_whole_in(v, lo, hi) : v >= lo && v <= hi; }
};
constexpr double kMostScore = 1e15; // whole numbers stay exact in a double below 2^53
constexpr double kMostLevel = 1e6;  // some 600 experience a level
constexpr double kMostExpr = 1e9;
constexpr double kMostMissions = 1e9; // in size, either sign
constexpr Range kStage{1, stages::kStageCount, true};
constexpr Range kWeapon{0, kWeaponLevels, true};
constexpr Range kShip{1, kPlaneTypes, true};
constexpr Range kLevel{1, kMostLevel, true};
constexpr Range kExpr{0, kMostExpr, false};
constexpr Range kScore{0, kMostScore, false};
constexpr Range kMissions{-kMostMissions, kMostMissions, false};
constexpr Range kFlag{0, 1, true};

struct Key {
    std::string name;
    double fallback;
    Range range;
};

// The keys in the order they are written and read, with the field each holds
// (read-only for a save). A new game's progress gives the fallbacks.
template <class P> auto keys(rt::Engine& e, P& c) {
    using Field = decltype(&c.stage);
    static const Progress fresh;
    auto of = [&](const char* name, double Progress::*field, Range range) {
        return std::pair<Key, Field>{{name, fresh.*field, range}, &(c.*field)};
    };
    std::vector<std::pair<Key, Field>> out = {
        of("misiuni", &Progress::misiuni, kMissions),
        of("bullet", &Progress::bullet, kWeapon),
        of("ship", &Progress::ship, kShip),
        of("level", &Progress::level, kLevel),
        of("expr", &Progress::expr, kExpr),
        of("stage", &Progress::stage, kStage),
        {{"score", kStartingScore, kScore}, &e.score},
    };
    for (std::size_t n = 1; n < fresh.bullets.size(); ++n)
        out.push_back({{"bullet" + std::to_string(n), fresh.bullets[n], kFlag}, &c.bullets[n]});
    return out;
}

} // namespace

void load_game(rt::Engine& e, Progress& progress) {
    const rt::ReadResult file = e.storage().read(kSaveFile);
    if (file.unreadable()) {
        std::cerr << kSaveFile << ": cannot be read (" << file.error
                  << "); starting from the defaults, and the file is kept aside at the next save\n";
        show_save_notice(e, kSaveUnreadableText);
    }
    const rt::IniFile ini = rt::IniFile::parse(file.text);
    for (auto& [key, field] : keys(e, progress)) {
        double v = ini.read_real(kSection, key.name, key.fallback);
        // NaN fails every bound; -0 is stored as 0.
        *field = !key.range.holds(v) ? key.fallback : v == 0 ? 0.0 : v;
    }
}

void save_game(rt::Engine& e, const Progress& progress) {
    rt::IniFile ini;
    for (auto& [key, field] : keys(e, progress))
        ini.write_real(kSection, key.name, *field);
    // write_to gives the reason on stderr; the player gets one line.
    if (!ini.write_to(e.storage(), kSaveFile)) show_save_notice(e, kSaveFailedText);
}

} // namespace game
