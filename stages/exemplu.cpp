/*
 * Registers a 22-moment trial schedule that has no end moment: formations at moments 0 to 3, 20
 * and 21, and picks from one chain at the sixteen between.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

std::vector<Moment> moments() {
    return StagePlan(bespoke_layout(22, Ending::none))
        .formation(0, row8_x120, "1")
        .formation(1, row8_x160, "1")
        .formation(2, vee5_x80, "12121")
        .formation(3, caret5_x320, "2")
        .formation(20, diagonal8_x120, "1")
        .formation(21, row8_x120, "2")
        .picks(pick_5e3_3e2_e4)
        .moments();
}

const TrialSchedule exemplu{"exemplu", std::nullopt, moments};

} // namespace
} // namespace stages
