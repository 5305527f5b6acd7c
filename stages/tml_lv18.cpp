/*
 * Plans stage 18 with stage 17's kinds strings except at 63, 67 and 96, which take "7".
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // Moment 91 is in no span and runs the default chain, while the pick moments from 92 to 100
    // run pick_3e3p_3e3_e6.
    return StagePlan(growing_layout_108())
        .kinds("6")
        .kinds("5", {8, {18, 32}, {46, 51}, {84, 90}, 101})
        .kinds("7", {{63, 67}, 96})
        .picks(pick_3e5p_3e6_e7)
        .picks(pick_3e5p_3e5_e5, {{1, 7}, {14, 17}, {37, 39}, {56, 61}, {71, 78}})
        .picks(pick_3e3p_3e3_e6, {{41, 45}, {64, 69}, {80, 83}, {92, 100}, 106})
        .picks(pick_3e3_3e5_e5p, {54})
        .picks(pick_3e5p_3e6_e3, {62});
}

const StageSchedule tml_lv18{18, plan};

} // namespace
} // namespace stages
