/*
 * Plans stage 20 with seven chains over growing_layout_108.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // {1, 19} is a list of two moments, while {2, 7} inside a list is a stretch. Doubling the
    // braces of the first would claim 2 to 18 as well.
    return StagePlan(growing_layout_108())
        .kinds("6")
        .kinds("7", {{0, 3}, 18, {36, 40}, 67, 96})
        .kinds("5", {25, 46, 84, 101})
        .picks(pick_3e5p_3e6_e7)
        .picks(pick_3e5p_3e5_e6, {1, 19})
        .picks(pick_3e5p_3e6_e6, {{2, 7}, 20, {37, 45}, {91, 99}})
        .picks(pick_3e5p_3e5_e7, {9, {14, 17}, {33, 35}, {52, 54}})
        .picks(pick_3e5p_3e5_e5, {{56, 61}, {71, 78}})
        .picks(pick_3e5p_3e6_e3, {62})
        .picks(pick_3e3p_3e3_e6, {{64, 69}, {80, 83}, 100, 106});
}

const StageSchedule tml_lv20{20, plan};

} // namespace
} // namespace stages
