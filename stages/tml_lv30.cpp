/*
 * Plans stage 30 with no default kinds string: eleven strings are shared by lists of moments and
 * ten formations have one each.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

// The last stage: bosses in all but four formations; its end brings the final banner.
StagePlan plan() {
    // The lists reach 28 formations and the single entries 10, which makes all 38 of
    // growing_layout_162; a moment taken off a list needs a string elsewhere.
    return StagePlan(growing_layout_162())
        .kinds("8B8", {53, 70, 105, 121, 124})
        .kinds("B6B", {55, 76})
        .kinds("B8B", {79, 145})
        .kinds("6B6", {73, 151})
        .kinds("66B66", {13, 32})
        .kinds("B7B7B", {25, 36, 67, 156})
        .kinds("B6B6B", {3, 63, 90})
        .kinds("666B7B", {21, 84})
        .kinds("6B67B7", {8, 101})
        .kinds("7B76B6", {96, 140})
        .kinds("6B66B6", {51, 113})
        .formation(0, "68B86")
        .formation(18, "7B78B8")
        .formation(40, "67B76")
        .formation(46, "777888")
        .formation(109, "777666")
        .formation(118, "8")
        .formation(130, "B8BB8B")
        .formation(135, "B6BB7B")
        .formation(148, "7B7")
        .formation(160, "67676")
        .picks(pick_3e6p_3e6_e8)
        .picks(pick_3e6p_3e7_e8, {57, {68, 78}})
        .picks(pick_3e7_3e8p_e6p, {{80, 93}})
        .picks(pick_3e6p_3boss_e7, {{94, 117}});
}

// plan() sets no closing banner: moments() takes it as an argument.
const StageSchedule tml_lv30{30, plan};

} // namespace
} // namespace stages
