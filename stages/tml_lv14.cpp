/*
 * Plans stage 14 by laying spans over a default kinds string and chain.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // {68, 83} crosses the formations at 70, 73, 76 and 79; only the pick moments among them take
    // the chain.
    return StagePlan(growing_layout_88())
        .kinds("3")
        .kinds("5", {{18, 21}, {70, 79}})
        .picks(pick_3e3_3e5_e5p)
        .picks(pick_3e5p_3e5_e6, {{1, 24}, {41, 45}})
        .picks(pick_3e3p_e3, {{68, 83}})
        .picks(pick_3e3p_e5, {{85, 86}});
}

const StageSchedule tml_lv14{14, plan};

} // namespace
} // namespace stages
