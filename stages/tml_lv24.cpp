/*
 * Plans stage 24 with three chains and a "6" default.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // From 80 to 134 the spans cover every pick moment, so the default chain runs only before 80,
    // and not at 59.
    return StagePlan(growing_layout_136())
        .kinds("6")
        .kinds("7", {0, 3, 18, {36, 40}, 67, 96})
        .kinds("5", {25, 46, 84, 101, 109})
        .kinds("8", {105, {118, 124}})
        .picks(pick_5e5p_3e6_e8)
        .picks(pick_3e8_3e7_e5p, {59, {80, 94}, 114, {131, 134}})
        .picks(pick_3e6_3e7_e5p, {{95, 112}, {115, 129}});
}

const StageSchedule tml_lv24{24, plan};

} // namespace
} // namespace stages
