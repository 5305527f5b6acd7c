/*
 * Plans stage 1 on a bespoke layout, with one chain for every pick moment.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    return StagePlan(bespoke_layout(22))
        .formation(0, row8_x120, "1")
        .formation(1, row8_x120, "1")
        .formation(2, vee5_x80, "12121")
        .formation(3, caret5_x320, "2")
        .formation(18, row8_x120, "1")
        .picks(pick_5e2_3e2_e1p);
}

// The 1 is the stage; schedule_number(1) gives its schedule, 0.
const StageSchedule tml_lv1{1, plan};

} // namespace
} // namespace stages
