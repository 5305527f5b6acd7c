/*
 * Plans stage 5 on a bespoke layout, with singles from both edges.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // 7 and 8, between the single at 6 and the formation at 9, each run their own chain; the
    // default covers 3, 5 and the pick moments from 10 on.
    return StagePlan(bespoke_layout(27))
        .formation(0, vee5_x320, "1")
        .single(1, Kind::e2, Edge::top)
        .single(2, Kind::e2, Edge::top)
        .formation(4, vee5_x320, "12121")
        .single(6, Kind::e4, Edge::bottom)
        .formation(9, vee5_x320, "2")
        .formation(14, vee5_x320, "2")
        .formation(19, caret5_x320, "2")
        .formation(23, caret5_x320, "1")
        .picks(pick_3e3_3e2_e4)
        .picks(pick_3e1_3e2_e4, {7})
        .picks(pick_4e1_3e2_e4, {8});
}

const StageSchedule tml_lv5{5, plan};

} // namespace
} // namespace stages
