/*
 * Plans stage 11: every formation takes "3", and only pick moment 1 leaves the default chain.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    return StagePlan(growing_layout_88())
        .kinds("3")
        .picks(pick_4e5_3e3p_e2)
        .picks(pick_4e5_e3p, {1});
}

const StageSchedule tml_lv11{11, plan};

} // namespace
} // namespace stages
