#pragma once
// The catalogue of formation shapes and pick chains that every schedule refers
// to by name. Several shapes list their members right to left or bottom up: the
// points, not the name, fix the order.

#include "stages/pick_chain.hpp"
#include "stages/shape.hpp"

#include <array>

namespace stages {

// Formation shapes: points in creation order.
inline constexpr Shape vee5_x80{"vee5_x80",
                                {{80, -165}, {120, -110}, {160, -65}, {200, -110}, {240, -165}}};
inline constexpr Shape vee5_x100{"vee5_x100",
                                 {{100, -165}, {140, -110}, {180, -65}, {220, -110}, {260, -165}}};
inline constexpr Shape vee5_x120{"vee5_x120",
                                 {{120, -165}, {160, -110}, {200, -65}, {240, -110}, {280, -165}}};
inline constexpr Shape vee5_x320{"vee5_x320",
                                 {{320, -165}, {360, -110}, {400, -65}, {440, -110}, {480, -165}}};
inline constexpr Shape caret5_x320{"caret5_x320",
                                   {{320, -65}, {360, -110}, {400, -165}, {440, -110}, {480, -65}}};
inline constexpr Shape caret3_x110{"caret3_x110", {{110, -65}, {160, -110}, {210, -65}}};
inline constexpr Shape vee3_x80{"vee3_x80", {{80, -110}, {120, -65}, {160, -110}}};
inline constexpr Shape vee3_x120{"vee3_x120", {{120, -110}, {160, -65}, {200, -110}}};
inline constexpr Shape vee3_x340{"vee3_x340", {{340, -110}, {380, -65}, {420, -110}}};
inline constexpr Shape vee3_x360{"vee3_x360", {{440, -110}, {400, -65}, {360, -110}}};
inline constexpr Shape vee3_x380{"vee3_x380", {{380, -110}, {420, -65}, {460, -110}}};
inline constexpr Shape vee3_x400{"vee3_x400", {{480, -110}, {440, -65}, {400, -110}}};
inline constexpr Shape twin_vee3_x80_x380{
    "twin_vee3_x80_x380",
    {{80, -110}, {120, -65}, {160, -110}, {380, -110}, {420, -65}, {460, -110}}};
inline constexpr Shape twin_vee3_x360_x80{
    "twin_vee3_x360_x80",
    {{440, -110}, {400, -65}, {360, -110}, {80, -110}, {120, -65}, {160, -110}}};
inline constexpr Shape leftward_vee3_x120{"leftward_vee3_x120",
                                          {{160, -165}, {120, -110}, {160, -65}}};
inline constexpr Shape leftward_vee3_x400{"leftward_vee3_x400",
                                          {{440, -165}, {400, -110}, {440, -65}}};
inline constexpr Shape rightward_vee3_x120{"rightward_vee3_x120",
                                           {{120, -65}, {160, -110}, {120, -165}}};
inline constexpr Shape slant3_x320{"slant3_x320", {{320, -165}, {360, -110}, {400, -65}}};
inline constexpr Shape lopsided_vee3_x320{"lopsided_vee3_x320",
                                          {{320, -165}, {360, -65}, {400, -110}}};
inline constexpr Shape diagonal4_x40{"diagonal4_x40",
                                     {{160, -65}, {120, -110}, {80, -165}, {40, -220}}};
inline constexpr Shape diagonal4_x360{"diagonal4_x360",
                                      {{480, -65}, {440, -110}, {400, -165}, {360, -220}}};
inline constexpr Shape diagonal5_x320{
    "diagonal5_x320", {{320, -220}, {360, -180}, {400, -140}, {440, -100}, {480, -60}}};
inline constexpr Shape diagonal5_x40{
    "diagonal5_x40", {{200, -220}, {160, -180}, {120, -140}, {80, -100}, {40, -60}}};
inline constexpr Shape diagonal8_x120{"diagonal8_x120",
                                      {{120, -380},
                                       {160, -335},
                                       {200, -290},
                                       {240, -245},
                                       {280, -200},
                                       {320, -155},
                                       {360, -110},
                                       {400, -65}}};
inline constexpr Shape zigzag4_x120{"zigzag4_x120",
                                    {{160, -220}, {120, -165}, {160, -110}, {120, -65}}};
inline constexpr Shape zigzag4_x420{"zigzag4_x420",
                                    {{460, -220}, {420, -165}, {460, -110}, {420, -65}}};
inline constexpr Shape zigzag4_x440{"zigzag4_x440",
                                    {{480, -220}, {440, -165}, {480, -110}, {440, -65}}};
inline constexpr Shape row8_x120{"row8_x120",
                                 {{120, -65},
                                  {160, -65},
                                  {200, -65},
                                  {240, -65},
                                  {280, -65},
                                  {320, -65},
                                  {360, -65},
                                  {400, -65}}};
inline constexpr Shape row8_x160{"row8_x160",
                                 {{160, -65},
                                  {200, -65},
                                  {240, -65},
                                  {280, -65},
                                  {320, -65},
                                  {360, -65},
                                  {400, -65},
                                  {440, -65}}};
inline constexpr Shape row4_x160{"row4_x160", {{160, -65}, {200, -65}, {240, -65}, {280, -65}}};
inline constexpr Shape row4_x320{"row4_x320", {{320, -65}, {360, -65}, {400, -65}, {440, -65}}};
inline constexpr Shape row5_x320{"row5_x320",
                                 {{320, -65}, {360, -65}, {400, -65}, {440, -65}, {480, -65}}};
inline constexpr Shape row5_x40{"row5_x40",
                                {{200, -65}, {160, -65}, {120, -65}, {80, -65}, {40, -65}}};

// Every shape, in catalogue order.
inline constexpr std::array shape_catalogue{
    &vee5_x80,           &vee5_x100,           &vee5_x120,
    &vee5_x320,          &caret5_x320,         &caret3_x110,
    &vee3_x80,           &vee3_x120,           &vee3_x340,
    &vee3_x360,          &vee3_x380,           &vee3_x400,
    &twin_vee3_x80_x380, &twin_vee3_x360_x80,  &leftward_vee3_x120,
    &leftward_vee3_x400, &rightward_vee3_x120, &slant3_x320,
    &lopsided_vee3_x320, &diagonal4_x40,       &diagonal4_x360,
    &diagonal5_x320,     &diagonal5_x40,       &diagonal8_x120,
    &zigzag4_x120,       &zigzag4_x420,        &zigzag4_x440,
    &row8_x120,          &row8_x160,           &row4_x160,
    &row4_x320,          &row5_x320,           &row5_x40};

// Pick chains: the tests in order, then the fallback.
inline constexpr PickChain pick_5e2_3e2_e1p{
    "pick_5e2_3e2_e1p", {{5, Kind::e2}, {3, Kind::e2}}, Kind::e1p};
inline constexpr PickChain pick_3e2_e1p{"pick_3e2_e1p", {{3, Kind::e2}}, Kind::e1p};
inline constexpr PickChain pick_5e1_3e2_e4{
    "pick_5e1_3e2_e4", {{5, Kind::e1}, {3, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_3e1_3e2_e4{
    "pick_3e1_3e2_e4", {{3, Kind::e1}, {3, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_3e3_3e2_e4{
    "pick_3e3_3e2_e4", {{3, Kind::e3}, {3, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_4e1_3e2_e4{
    "pick_4e1_3e2_e4", {{4, Kind::e1}, {3, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_5e3_3e2_e4{
    "pick_5e3_3e2_e4", {{5, Kind::e3}, {3, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_4e3_3e2_e4{
    "pick_4e3_3e2_e4", {{4, Kind::e3}, {3, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_2e3_3e2_e4{
    "pick_2e3_3e2_e4", {{2, Kind::e3}, {3, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_5e3_3e3p_e4{
    "pick_5e3_3e3p_e4", {{5, Kind::e3}, {3, Kind::e3p}}, Kind::e4};
inline constexpr PickChain pick_5e2_3e3_e4{
    "pick_5e2_3e3_e4", {{5, Kind::e2}, {3, Kind::e3}}, Kind::e4};
inline constexpr PickChain pick_3e3_4e2_e4{
    "pick_3e3_4e2_e4", {{3, Kind::e3}, {4, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_3e3_4e3p_e4{
    "pick_3e3_4e3p_e4", {{3, Kind::e3}, {4, Kind::e3p}}, Kind::e4};
inline constexpr PickChain pick_4e3_3e2_e3p{
    "pick_4e3_3e2_e3p", {{4, Kind::e3}, {3, Kind::e2}}, Kind::e3p};
inline constexpr PickChain pick_4e3_3e3p_e4{
    "pick_4e3_3e3p_e4", {{4, Kind::e3}, {3, Kind::e3p}}, Kind::e4};
inline constexpr PickChain pick_5e2_e4{"pick_5e2_e4", {{5, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_5e3_4e3p_e4{
    "pick_5e3_4e3p_e4", {{5, Kind::e3}, {4, Kind::e3p}}, Kind::e4};
inline constexpr PickChain pick_4e5_3e3p_e2{
    "pick_4e5_3e3p_e2", {{4, Kind::e5}, {3, Kind::e3p}}, Kind::e2};
inline constexpr PickChain pick_4e5_e3p{"pick_4e5_e3p", {{4, Kind::e5}}, Kind::e3p};
inline constexpr PickChain pick_3e3p_e5{"pick_3e3p_e5", {{3, Kind::e3p}}, Kind::e5};
inline constexpr PickChain pick_3e3_3e5_e5p{
    "pick_3e3_3e5_e5p", {{3, Kind::e3}, {3, Kind::e5}}, Kind::e5p};
inline constexpr PickChain pick_3e3p_e3{"pick_3e3p_e3", {{3, Kind::e3p}}, Kind::e3};
inline constexpr PickChain pick_3e5p_3e5_e6{
    "pick_3e5p_3e5_e6", {{3, Kind::e5p}, {3, Kind::e5}}, Kind::e6};
inline constexpr PickChain pick_3e5p_3e6_e3{
    "pick_3e5p_3e6_e3", {{3, Kind::e5p}, {3, Kind::e6}}, Kind::e3};
inline constexpr PickChain pick_3e3p_3e3_e6{
    "pick_3e3p_3e3_e6", {{3, Kind::e3p}, {3, Kind::e3}}, Kind::e6};
inline constexpr PickChain pick_3e5p_3e5_e5{
    "pick_3e5p_3e5_e5", {{3, Kind::e5p}, {3, Kind::e5}}, Kind::e5};
inline constexpr PickChain pick_3e5p_3e6_e7{
    "pick_3e5p_3e6_e7", {{3, Kind::e5p}, {3, Kind::e6}}, Kind::e7};
inline constexpr PickChain pick_3e5p_3e6_e6{
    "pick_3e5p_3e6_e6", {{3, Kind::e5p}, {3, Kind::e6}}, Kind::e6};
inline constexpr PickChain pick_3e5p_3e5_e7{
    "pick_3e5p_3e5_e7", {{3, Kind::e5p}, {3, Kind::e5}}, Kind::e7};
inline constexpr PickChain pick_3e8_3e6_e5p{
    "pick_3e8_3e6_e5p", {{3, Kind::e8}, {3, Kind::e6}}, Kind::e5p};
inline constexpr PickChain pick_3e8_3e7_e5p{
    "pick_3e8_3e7_e5p", {{3, Kind::e8}, {3, Kind::e7}}, Kind::e5p};
inline constexpr PickChain pick_4e8_3e6_e5p{
    "pick_4e8_3e6_e5p", {{4, Kind::e8}, {3, Kind::e6}}, Kind::e5p};
inline constexpr PickChain pick_4e8_3e7_e5p{
    "pick_4e8_3e7_e5p", {{4, Kind::e8}, {3, Kind::e7}}, Kind::e5p};
inline constexpr PickChain pick_4e5p_3e6_e6{
    "pick_4e5p_3e6_e6", {{4, Kind::e5p}, {3, Kind::e6}}, Kind::e6};
inline constexpr PickChain pick_4e5p_3e5_e7{
    "pick_4e5p_3e5_e7", {{4, Kind::e5p}, {3, Kind::e5}}, Kind::e7};
inline constexpr PickChain pick_4e3p_3e3_e6{
    "pick_4e3p_3e3_e6", {{4, Kind::e3p}, {3, Kind::e3}}, Kind::e6};
inline constexpr PickChain pick_4e5p_3e6_e7{
    "pick_4e5p_3e6_e7", {{4, Kind::e5p}, {3, Kind::e6}}, Kind::e7};
inline constexpr PickChain pick_5e5p_3e6_e8{
    "pick_5e5p_3e6_e8", {{5, Kind::e5p}, {3, Kind::e6}}, Kind::e8};
inline constexpr PickChain pick_3e6_3e7_e5p{
    "pick_3e6_3e7_e5p", {{3, Kind::e6}, {3, Kind::e7}}, Kind::e5p};
inline constexpr PickChain pick_3e7_3e6_e5p{
    "pick_3e7_3e6_e5p", {{3, Kind::e7}, {3, Kind::e6}}, Kind::e5p};
inline constexpr PickChain pick_3e6p_3e8p_e7{
    "pick_3e6p_3e8p_e7", {{3, Kind::e6p}, {3, Kind::e8p}}, Kind::e7};
inline constexpr PickChain pick_3e6p_3boss_e7{
    "pick_3e6p_3boss_e7", {{3, Kind::e6p}, {3, Kind::boss}}, Kind::e7};
inline constexpr PickChain pick_3e6p_2e8p_1boss_1e7{
    "pick_3e6p_2e8p_1boss_1e7", {{3, Kind::e6p}, {2, Kind::e8p}, {1, Kind::boss}}};
inline constexpr PickChain pick_3e7_3e8p_e6p{
    "pick_3e7_3e8p_e6p", {{3, Kind::e7}, {3, Kind::e8p}}, Kind::e6p};
inline constexpr PickChain pick_3e6p_3e8_e7{
    "pick_3e6p_3e8_e7", {{3, Kind::e6p}, {3, Kind::e8}}, Kind::e7};
inline constexpr PickChain pick_3e6p_3e7_e8{
    "pick_3e6p_3e7_e8", {{3, Kind::e6p}, {3, Kind::e7}}, Kind::e8};
inline constexpr PickChain pick_3e6p_3e6_e8{
    "pick_3e6p_3e6_e8", {{3, Kind::e6p}, {3, Kind::e6}}, Kind::e8};
inline constexpr PickChain pick_4e1_3e2_e1p{
    "pick_4e1_3e2_e1p", {{4, Kind::e1}, {3, Kind::e2}}, Kind::e1p};
inline constexpr PickChain pick_4e2_3e2_e4{
    "pick_4e2_3e2_e4", {{4, Kind::e2}, {3, Kind::e2}}, Kind::e4};
inline constexpr PickChain pick_4e2_3e3_e4{
    "pick_4e2_3e3_e4", {{4, Kind::e2}, {3, Kind::e3}}, Kind::e4};
inline constexpr PickChain pick_4e2_3e3_e3p{
    "pick_4e2_3e3_e3p", {{4, Kind::e2}, {3, Kind::e3}}, Kind::e3p};

// Every chain, in the order the stages first use them.
inline constexpr std::array chain_catalogue{&pick_5e2_3e2_e1p,
                                            &pick_3e2_e1p,
                                            &pick_5e1_3e2_e4,
                                            &pick_3e1_3e2_e4,
                                            &pick_3e3_3e2_e4,
                                            &pick_4e1_3e2_e4,
                                            &pick_5e3_3e2_e4,
                                            &pick_4e3_3e2_e4,
                                            &pick_2e3_3e2_e4,
                                            &pick_5e3_3e3p_e4,
                                            &pick_5e2_3e3_e4,
                                            &pick_3e3_4e2_e4,
                                            &pick_3e3_4e3p_e4,
                                            &pick_4e3_3e2_e3p,
                                            &pick_4e3_3e3p_e4,
                                            &pick_5e2_e4,
                                            &pick_5e3_4e3p_e4,
                                            &pick_4e5_3e3p_e2,
                                            &pick_4e5_e3p,
                                            &pick_3e3p_e5,
                                            &pick_3e3_3e5_e5p,
                                            &pick_3e3p_e3,
                                            &pick_3e5p_3e5_e6,
                                            &pick_3e5p_3e6_e3,
                                            &pick_3e3p_3e3_e6,
                                            &pick_3e5p_3e5_e5,
                                            &pick_3e5p_3e6_e7,
                                            &pick_3e5p_3e6_e6,
                                            &pick_3e5p_3e5_e7,
                                            &pick_3e8_3e6_e5p,
                                            &pick_3e8_3e7_e5p,
                                            &pick_4e8_3e6_e5p,
                                            &pick_4e8_3e7_e5p,
                                            &pick_4e5p_3e6_e6,
                                            &pick_4e5p_3e5_e7,
                                            &pick_4e3p_3e3_e6,
                                            &pick_4e5p_3e6_e7,
                                            &pick_5e5p_3e6_e8,
                                            &pick_3e6_3e7_e5p,
                                            &pick_3e7_3e6_e5p,
                                            &pick_3e6p_3e8p_e7,
                                            &pick_3e6p_3boss_e7,
                                            &pick_3e6p_2e8p_1boss_1e7,
                                            &pick_3e7_3e8p_e6p,
                                            &pick_3e6p_3e8_e7,
                                            &pick_3e6p_3e7_e8,
                                            &pick_3e6p_3e6_e8,
                                            &pick_4e1_3e2_e1p,
                                            &pick_4e2_3e2_e4,
                                            &pick_4e2_3e3_e4,
                                            &pick_4e2_3e3_e3p};

} // namespace stages
