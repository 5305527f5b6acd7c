/*
 * Plans stage 21 on growing_layout_136, with "7" and "5" set over a "6" default.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // 64, 68 and 69 take pick_3e3p_3e3_e6, but 65 and 66 are in no span and fall back to the
    // default.
    return StagePlan(growing_layout_136())
        .kinds("6")
        .kinds("7", {0, 3, 18, {36, 40}, 67, 96, {118, 124}})
        .kinds("5", {25, 46, 84, 101, 109})
        .picks(pick_3e8_3e7_e5p)
        .picks(pick_3e8_3e6_e5p, {{1, 7}, {19, 20}, {116, 126}})
        .picks(pick_3e5p_3e6_e6, {{37, 45}, {97, 99}})
        .picks(pick_3e5p_3e5_e7, {{52, 54}})
        .picks(pick_3e3p_3e3_e6, {64, {68, 69}, 106})
        .picks(pick_3e5p_3e6_e7, {{102, 104}});
}

const StageSchedule tml_lv21{21, plan};

} // namespace
} // namespace stages
