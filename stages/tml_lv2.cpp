/*
 * Plans stage 2 on a bespoke layout, with seven shaped formations and two chains.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // 2, 3 and 11 run pick_3e2_e1p; other pick moments, such as 5 and 6, run the default.
    return StagePlan(bespoke_layout(23))
        .formation(0, row8_x160, "1")
        .formation(1, caret3_x110, "2")
        .formation(4, vee3_x120, "2")
        .formation(7, row4_x160, "1")
        .formation(9, row4_x320, "1")
        .formation(15, vee5_x80, "12121")
        .formation(19, row8_x120, "1")
        .picks(pick_5e2_3e2_e1p)
        .picks(pick_3e2_e1p, {{2, 3}, 11});
}

const StageSchedule tml_lv2{2, plan};

} // namespace
} // namespace stages
