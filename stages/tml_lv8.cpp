/*
 * Plans stage 8 on early_layout, giving "2" to the vee5 shapes and "3" to the vee3 shapes.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // From moment 3 on, the shapes come in the same order as in growing_layout_59, but those from
    // 33 to 56 sit one moment later than there, so a span copied between the two has to shift.
    return StagePlan(early_layout())
        .formation(0, vee5_x120, "2")
        .formation(3, vee5_x320, "2")
        .formation(8, vee3_x80, "3")
        .formation(13, vee5_x320, "2")
        .formation(18, vee3_x80, "3")
        .formation(21, vee3_x360, "3")
        .formation(25, vee5_x120, "2")
        .formation(33, vee5_x320, "2")
        .formation(37, vee5_x120, "2")
        .formation(41, vee5_x320, "2")
        .formation(47, vee3_x380, "3")
        .formation(52, vee3_x80, "3")
        .formation(54, vee3_x400, "3")
        .formation(56, vee3_x80, "3")
        .picks(pick_4e3_3e3p_e4)
        .picks(pick_5e3_3e3p_e4, {{1, 2}, 24})
        .picks(pick_3e3_4e2_e4, {{22, 23}})
        .picks(pick_3e3_4e3p_e4, {{26, 32}})
        .picks(pick_4e3_3e2_e3p, {{34, 36}});
}

const StageSchedule tml_lv8{8, plan};

} // namespace
} // namespace stages
