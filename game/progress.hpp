#pragma once
// The player's progress: what a new game starts from, the limits of hit
// points, weapons, bombs and planes, and the pilot-level bands.

#include <array>
#include <cmath>
#include <cstddef>

namespace game {

inline constexpr double kStartingHp = 4;
inline constexpr double kStartingScore = 0;
inline constexpr int kWeaponLevels = 12;
inline constexpr double kMostBombs = 3;
inline constexpr int kPlaneTypes = 3;

// Experience a pilot level needs, by band: a level strictly between `above`
// and `below` goes up at `need`.
struct LevelBand {
    double above, below, need;
};
inline constexpr LevelBand kLevelBands[] = {
    {-INFINITY, 5, 100}, {4, 9, 200}, {8, 13, 400}, {12, INFINITY, 600}};

// Progress as a new game starts it. obj_control holds it; the save file keeps
// all of it but the hit points and bombs, and a saved value that is missing
// or bad falls back to the value here.
struct Progress {
    double stage = 1;
    double level = 1;
    double expr = 0;
    double bullet = 0;
    std::array<double, kWeaponLevels + 1> bullets{}; // bullets[1..12]: level owned; [0] unused
    double ship = 1;
    double hp = kStartingHp;
    double magie = 0;
    double misiuni = 0;

    double& bulletN(int n) { return bullets.at(static_cast<std::size_t>(n)); }
};

} // namespace game
