/*
 * Builds the moments of a trial from the front part of a growing layout, names formations by
 * index, adds picks with and without ranges, and registers the function that does so.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

// The training loop: tier 3's layout, stopped before its twin formation at 84.
std::vector<Moment> moments() {
    // first(84) leaves indices 0 to 83, which is why the last pick range stops at 83.
    return StagePlan(growing_layout_88().first(84))
        .formation(0, "1")
        .formation(3, "21212")
        .formation(8, "2")
        .formation(13, "2")
        .formation(18, "2")
        .formation(21, "2")
        .formation(25, "2")
        .formation(32, "2")
        .formation(36, "23232")
        .formation(40, "23232")
        .formation(46, "3")
        .formation(51, "3")
        .formation(53, "3")
        .formation(55, "3")
        .formation(63, "3")
        .formation(67, "3")
        .formation(70, "8")
        .formation(73, "8")
        .formation(76, "3")
        .formation(79, "3")
        .picks(pick_4e2_3e3_e4)
        .picks(pick_4e1_3e2_e1p, {{1, 12}})
        .picks(pick_4e2_3e2_e4, {{14, 24}})
        .picks(pick_4e2_3e3_e3p, {{58, 83}})
        .moments();
}

const TrialSchedule tml_lv_proba{"tml_lv_proba", kTrainingScheduleNumber, moments};

} // namespace
} // namespace stages
