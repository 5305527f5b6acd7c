/*
 * Plans stage 15 with "5" as the default and "3" by span.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // {40, 55} gives "3" to 40, 46, 51, 53 and 55; 67 is a lone moment, so 63 and 70 stay at "5".
    return StagePlan(growing_layout_88())
        .kinds("5")
        .kinds("3", {{0, 13}, {40, 55}, 67})
        .picks(pick_3e5p_3e6_e3)
        .picks(pick_3e5p_3e5_e6, {{1, 24}})
        .picks(pick_3e3_3e5_e5p, {{47, 54}})
        .picks(pick_3e3p_e3, {{68, 83}})
        .picks(pick_3e3p_e5, {{85, 86}});
}

const StageSchedule tml_lv15{15, plan};

} // namespace
} // namespace stages
