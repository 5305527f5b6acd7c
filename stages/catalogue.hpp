/*
 * Builds the shapes and pick chains as compile-time constants from two macro lists, then gathers
 * their addresses into two arrays. Each list takes another macro as its argument and applies it to
 * every entry, so the same list is expanded twice: once to define a constant per entry, and once
 * to list pointers to those constants. Constants, printed names and arrays therefore cannot drift
 * apart. To add an entry, add one line to a list; every line of a list but its last must end in a
 * backslash.
 */
#pragma once
// The catalogue of formation shapes and pick chains that every schedule refers
// to by name. Several shapes list their members right to left or bottom up: the
// points, not the name, fix the order.
//
// Each list below names every entry once: the list makes the constant that the
// schedules use, its name as the tools print it, and the catalogue in list order.

#include "stages/pick_chain.hpp"
#include "stages/shape.hpp"

#include <array>

namespace stages {

// Formation shapes, in catalogue order: SHAPE(name, points in creation order).
// clang-format off
#define SKIES_SHAPES(SHAPE) \
    SHAPE(vee5_x80, {80, -165}, {120, -110}, {160, -65}, {200, -110}, {240, -165}) \
    SHAPE(vee5_x100, {100, -165}, {140, -110}, {180, -65}, {220, -110}, {260, -165}) \
    SHAPE(vee5_x120, {120, -165}, {160, -110}, {200, -65}, {240, -110}, {280, -165}) \
    SHAPE(vee5_x320, {320, -165}, {360, -110}, {400, -65}, {440, -110}, {480, -165}) \
    SHAPE(caret5_x320, {320, -65}, {360, -110}, {400, -165}, {440, -110}, {480, -65}) \
    SHAPE(caret3_x110, {110, -65}, {160, -110}, {210, -65}) \
    SHAPE(vee3_x80, {80, -110}, {120, -65}, {160, -110}) \
    SHAPE(vee3_x120, {120, -110}, {160, -65}, {200, -110}) \
    SHAPE(vee3_x340, {340, -110}, {380, -65}, {420, -110}) \
    SHAPE(vee3_x360, {440, -110}, {400, -65}, {360, -110}) \
    SHAPE(vee3_x380, {380, -110}, {420, -65}, {460, -110}) \
    SHAPE(vee3_x400, {480, -110}, {440, -65}, {400, -110}) \
    SHAPE(twin_vee3_x80_x380, {80, -110}, {120, -65}, {160, -110}, {380, -110}, {420, -65}, \
          {460, -110}) \
    SHAPE(twin_vee3_x360_x80, {440, -110}, {400, -65}, {360, -110}, {80, -110}, {120, -65}, \
          {160, -110}) \
    SHAPE(leftward_vee3_x120, {160, -165}, {120, -110}, {160, -65}) \
    SHAPE(leftward_vee3_x400, {440, -165}, {400, -110}, {440, -65}) \
    SHAPE(rightward_vee3_x120, {120, -65}, {160, -110}, {120, -165}) \
    SHAPE(slant3_x320, {320, -165}, {360, -110}, {400, -65}) \
    SHAPE(lopsided_vee3_x320, {320, -165}, {360, -65}, {400, -110}) \
    SHAPE(diagonal4_x40, {160, -65}, {120, -110}, {80, -165}, {40, -220}) \
    SHAPE(diagonal4_x360, {480, -65}, {440, -110}, {400, -165}, {360, -220}) \
    SHAPE(diagonal5_x320, {320, -220}, {360, -180}, {400, -140}, {440, -100}, {480, -60}) \
    SHAPE(diagonal5_x40, {200, -220}, {160, -180}, {120, -140}, {80, -100}, {40, -60}) \
    SHAPE(diagonal8_x120, {120, -380}, {160, -335}, {200, -290}, {240, -245}, {280, -200}, \
          {320, -155}, {360, -110}, {400, -65}) \
    SHAPE(zigzag4_x120, {160, -220}, {120, -165}, {160, -110}, {120, -65}) \
    SHAPE(zigzag4_x420, {460, -220}, {420, -165}, {460, -110}, {420, -65}) \
    SHAPE(zigzag4_x440, {480, -220}, {440, -165}, {480, -110}, {440, -65}) \
    SHAPE(row8_x120, {120, -65}, {160, -65}, {200, -65}, {240, -65}, {280, -65}, \
          {320, -65}, {360, -65}, {400, -65}) \
    SHAPE(row8_x160, {160, -65}, {200, -65}, {240, -65}, {280, -65}, {320, -65}, \
          {360, -65}, {400, -65}, {440, -65}) \
    SHAPE(row4_x160, {160, -65}, {200, -65}, {240, -65}, {280, -65}) \
    SHAPE(row4_x320, {320, -65}, {360, -65}, {400, -65}, {440, -65}) \
    SHAPE(row5_x320, {320, -65}, {360, -65}, {400, -65}, {440, -65}, {480, -65}) \
    SHAPE(row5_x40, {200, -65}, {160, -65}, {120, -65}, {80, -65}, {40, -65})

// Pick chains, in the order the stages first use them:
// CHAIN(name, the tests in order[, the fallback]).
#define SKIES_CHAINS(CHAIN) \
    CHAIN(pick_5e2_3e2_e1p, {{5, Kind::e2}, {3, Kind::e2}}, Kind::e1p) \
    CHAIN(pick_3e2_e1p, {{3, Kind::e2}}, Kind::e1p) \
    CHAIN(pick_5e1_3e2_e4, {{5, Kind::e1}, {3, Kind::e2}}, Kind::e4) \
    CHAIN(pick_3e1_3e2_e4, {{3, Kind::e1}, {3, Kind::e2}}, Kind::e4) \
    CHAIN(pick_3e3_3e2_e4, {{3, Kind::e3}, {3, Kind::e2}}, Kind::e4) \
    CHAIN(pick_4e1_3e2_e4, {{4, Kind::e1}, {3, Kind::e2}}, Kind::e4) \
    CHAIN(pick_5e3_3e2_e4, {{5, Kind::e3}, {3, Kind::e2}}, Kind::e4) \
    CHAIN(pick_4e3_3e2_e4, {{4, Kind::e3}, {3, Kind::e2}}, Kind::e4) \
    CHAIN(pick_2e3_3e2_e4, {{2, Kind::e3}, {3, Kind::e2}}, Kind::e4) \
    CHAIN(pick_5e3_3e3p_e4, {{5, Kind::e3}, {3, Kind::e3p}}, Kind::e4) \
    CHAIN(pick_5e2_3e3_e4, {{5, Kind::e2}, {3, Kind::e3}}, Kind::e4) \
    CHAIN(pick_3e3_4e2_e4, {{3, Kind::e3}, {4, Kind::e2}}, Kind::e4) \
    CHAIN(pick_3e3_4e3p_e4, {{3, Kind::e3}, {4, Kind::e3p}}, Kind::e4) \
    CHAIN(pick_4e3_3e2_e3p, {{4, Kind::e3}, {3, Kind::e2}}, Kind::e3p) \
    CHAIN(pick_4e3_3e3p_e4, {{4, Kind::e3}, {3, Kind::e3p}}, Kind::e4) \
    CHAIN(pick_5e2_e4, {{5, Kind::e2}}, Kind::e4) \
    CHAIN(pick_5e3_4e3p_e4, {{5, Kind::e3}, {4, Kind::e3p}}, Kind::e4) \
    CHAIN(pick_4e5_3e3p_e2, {{4, Kind::e5}, {3, Kind::e3p}}, Kind::e2) \
    CHAIN(pick_4e5_e3p, {{4, Kind::e5}}, Kind::e3p) \
    CHAIN(pick_3e3p_e5, {{3, Kind::e3p}}, Kind::e5) \
    CHAIN(pick_3e3_3e5_e5p, {{3, Kind::e3}, {3, Kind::e5}}, Kind::e5p) \
    CHAIN(pick_3e3p_e3, {{3, Kind::e3p}}, Kind::e3) \
    CHAIN(pick_3e5p_3e5_e6, {{3, Kind::e5p}, {3, Kind::e5}}, Kind::e6) \
    CHAIN(pick_3e5p_3e6_e3, {{3, Kind::e5p}, {3, Kind::e6}}, Kind::e3) \
    CHAIN(pick_3e3p_3e3_e6, {{3, Kind::e3p}, {3, Kind::e3}}, Kind::e6) \
    CHAIN(pick_3e5p_3e5_e5, {{3, Kind::e5p}, {3, Kind::e5}}, Kind::e5) \
    CHAIN(pick_3e5p_3e6_e7, {{3, Kind::e5p}, {3, Kind::e6}}, Kind::e7) \
    CHAIN(pick_3e5p_3e6_e6, {{3, Kind::e5p}, {3, Kind::e6}}, Kind::e6) \
    CHAIN(pick_3e5p_3e5_e7, {{3, Kind::e5p}, {3, Kind::e5}}, Kind::e7) \
    CHAIN(pick_3e8_3e6_e5p, {{3, Kind::e8}, {3, Kind::e6}}, Kind::e5p) \
    CHAIN(pick_3e8_3e7_e5p, {{3, Kind::e8}, {3, Kind::e7}}, Kind::e5p) \
    CHAIN(pick_4e8_3e6_e5p, {{4, Kind::e8}, {3, Kind::e6}}, Kind::e5p) \
    CHAIN(pick_4e8_3e7_e5p, {{4, Kind::e8}, {3, Kind::e7}}, Kind::e5p) \
    CHAIN(pick_4e5p_3e6_e6, {{4, Kind::e5p}, {3, Kind::e6}}, Kind::e6) \
    CHAIN(pick_4e5p_3e5_e7, {{4, Kind::e5p}, {3, Kind::e5}}, Kind::e7) \
    CHAIN(pick_4e3p_3e3_e6, {{4, Kind::e3p}, {3, Kind::e3}}, Kind::e6) \
    CHAIN(pick_4e5p_3e6_e7, {{4, Kind::e5p}, {3, Kind::e6}}, Kind::e7) \
    CHAIN(pick_5e5p_3e6_e8, {{5, Kind::e5p}, {3, Kind::e6}}, Kind::e8) \
    CHAIN(pick_3e6_3e7_e5p, {{3, Kind::e6}, {3, Kind::e7}}, Kind::e5p) \
    CHAIN(pick_3e7_3e6_e5p, {{3, Kind::e7}, {3, Kind::e6}}, Kind::e5p) \
    CHAIN(pick_3e6p_3e8p_e7, {{3, Kind::e6p}, {3, Kind::e8p}}, Kind::e7) \
    CHAIN(pick_3e6p_3boss_e7, {{3, Kind::e6p}, {3, Kind::boss}}, Kind::e7) \
    CHAIN(pick_3e6p_2e8p_1boss_1e7, {{3, Kind::e6p}, {2, Kind::e8p}, {1, Kind::boss}}) \
    CHAIN(pick_3e7_3e8p_e6p, {{3, Kind::e7}, {3, Kind::e8p}}, Kind::e6p) \
    CHAIN(pick_3e6p_3e8_e7, {{3, Kind::e6p}, {3, Kind::e8}}, Kind::e7) \
    CHAIN(pick_3e6p_3e7_e8, {{3, Kind::e6p}, {3, Kind::e7}}, Kind::e8) \
    CHAIN(pick_3e6p_3e6_e8, {{3, Kind::e6p}, {3, Kind::e6}}, Kind::e8) \
    CHAIN(pick_4e1_3e2_e1p, {{4, Kind::e1}, {3, Kind::e2}}, Kind::e1p) \
    CHAIN(pick_4e2_3e2_e4, {{4, Kind::e2}, {3, Kind::e2}}, Kind::e4) \
    CHAIN(pick_4e2_3e3_e4, {{4, Kind::e2}, {3, Kind::e3}}, Kind::e4) \
    CHAIN(pick_4e2_3e3_e3p, {{4, Kind::e2}, {3, Kind::e3}}, Kind::e3p)
// clang-format on

#define SKIES_SHAPE_CONSTANT(name, ...) inline constexpr Shape name{#name, {__VA_ARGS__}};
// The preprocessor knows nothing of braces and splits the tests at their commas; __VA_ARGS__ puts
// the pieces back with the commas in place. CHAIN(pick_3e2_e1p, {{3, Kind::e2}}, Kind::e1p)
// becomes a constant pick_3e2_e1p built from "pick_3e2_e1p", the one test and the fallback.
// pick_3e6p_2e8p_1boss_1e7 passes no fallback, so PickChain must also accept a name and tests
// alone.
#define SKIES_CHAIN_CONSTANT(name, ...) inline constexpr PickChain name{#name, __VA_ARGS__};
// Serves both lists: it keeps the name and drops the points or tests. The comma after the last
// entry is allowed in a braced list, so no entry needs special treatment.
#define SKIES_ADDRESS(name, ...) &name,

// The constants must be defined before the arrays below, which take their addresses. No semicolon
// follows either list, as each expanded entry brings its own. Shapes and chains share the
// namespace, so a name may be used once across both lists. Being inline, each constant is one
// object with one address in the whole program, however many sources include this header.
SKIES_SHAPES(SKIES_SHAPE_CONSTANT)
SKIES_CHAINS(SKIES_CHAIN_CONSTANT)

inline constexpr std::array shape_catalogue{SKIES_SHAPES(SKIES_ADDRESS)};
// The array's element type and size are deduced from the pointers, so there is no count to keep in
// step with the list. An entry's index is its place in the list: a line put in the middle shifts
// every later index, while one added at the end leaves the others alone. Both lists must be fully
// expanded by this point, because the macros are undefined straight after to keep them out of the
// files that include this one.
inline constexpr std::array chain_catalogue{SKIES_CHAINS(SKIES_ADDRESS)};

#undef SKIES_SHAPE_CONSTANT
#undef SKIES_CHAIN_CONSTANT
#undef SKIES_ADDRESS
#undef SKIES_SHAPES
#undef SKIES_CHAINS

} // namespace stages
