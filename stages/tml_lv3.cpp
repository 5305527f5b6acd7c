/*
 * Plans stage 3 on a bespoke layout, mixing shaped formations with two singles from the bottom.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // 3 lies between the singles at 2 and 4 and runs its own chain; the default starts at 6.
    return StagePlan(bespoke_layout(27))
        .formation(0, diagonal5_x320, "1")
        .formation(1, diagonal5_x40, "1")
        .single(2, Kind::e4, Edge::bottom)
        .single(4, Kind::e4, Edge::bottom)
        .formation(5, caret5_x320, "2")
        .formation(9, leftward_vee3_x120, "2")
        .formation(12, caret5_x320, "2")
        .formation(16, leftward_vee3_x400, "2")
        .formation(22, vee5_x80, "12121")
        .picks(pick_3e1_3e2_e4)
        .picks(pick_5e1_3e2_e4, {3});
}

const StageSchedule tml_lv3{3, plan};

} // namespace
} // namespace stages
