/*
 * Builds the plan for schedule 9 from a growing layout and registers the function that makes it.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    return StagePlan(growing_layout_59())
        .kinds("3")
        .picks(pick_5e2_e4)
        .picks(pick_5e3_4e3p_e4, {{26, 31}});
}

const StageSchedule tml_lv9{9, plan};

} // namespace
} // namespace stages
