/*
 * Plans stage 4 on a bespoke layout, with one chain for every pick moment.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // The singles at 4 and 6 stand on either side of the formation at 5, so no pick moment comes
    // between 3 and 7.
    return StagePlan(bespoke_layout(27))
        .formation(0, row5_x320, "1")
        .formation(1, row5_x40, "1")
        .single(4, Kind::e4, Edge::bottom)
        .formation(5, vee5_x320, "2")
        .single(6, Kind::e4, Edge::bottom)
        .formation(10, vee5_x320, "2")
        .formation(18, caret5_x320, "2")
        .formation(23, caret5_x320, "1")
        .picks(pick_3e1_3e2_e4);
}

const StageSchedule tml_lv4{4, plan};

} // namespace
} // namespace stages
