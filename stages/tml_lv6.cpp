/*
 * Plans stage 6 on early_layout, which fixes where the formations come but not their shapes, so
 * each of the fourteen names one.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // The pick moments between the formations at 21 and 25 change chain one by one: 22 runs
    // pick_2e3_3e2_e4, 23 pick_3e3_3e2_e4 and 24 pick_4e3_3e2_e4.
    return StagePlan(early_layout())
        .formation(0, vee5_x320, "2")
        .formation(3, vee5_x120, "2")
        .formation(8, slant3_x320, "2")
        .formation(13, vee5_x320, "2")
        .formation(18, rightward_vee3_x120, "2")
        .formation(21, lopsided_vee3_x320, "2")
        .formation(25, vee5_x80, "12121")
        .formation(33, vee5_x320, "2")
        .formation(37, vee5_x120, "2")
        .formation(41, diagonal4_x360, "2")
        .formation(47, diagonal4_x40, "2")
        .formation(52, vee3_x80, "2")
        .formation(54, vee3_x400, "2")
        .formation(56, vee3_x80, "2")
        .picks(pick_5e3_3e2_e4)
        .picks(pick_4e3_3e2_e4, {{6, 7}, {14, 17}, 24})
        .picks(pick_3e3_3e2_e4, {{9, 12}, 23, {34, 35}})
        .picks(pick_2e3_3e2_e4, {22})
        // This Enemy4 falls from the top; every other one rises from below.
        .single(1, Kind::e4, Edge::top)
        .single(5, Kind::e4, Edge::bottom);
}

const StageSchedule tml_lv6{6, plan};

} // namespace
} // namespace stages
