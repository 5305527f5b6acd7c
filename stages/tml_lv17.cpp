/*
 * Plans stage 17 from a "6" default, with "5" over twelve formations and "3" at 96 alone.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // 62 has its own chain, so the span before it stops at 61.
    return StagePlan(growing_layout_108())
        .kinds("6")
        .kinds("5", {8, {18, 32}, {46, 51}, {63, 67}, {84, 90}, 101})
        .kinds("3", {96})
        .picks(pick_3e3p_3e3_e6)
        .picks(pick_3e5p_3e5_e5, {{1, 7}, {14, 17}, {33, 39}, {56, 61}, {71, 78}})
        .picks(pick_3e3_3e5_e5p, {54})
        .picks(pick_3e5p_3e6_e3, {62});
}

const StageSchedule tml_lv17{17, plan};

} // namespace
} // namespace stages
