/*
 * Plans stage 29 with nearly every formation named, which leaves the default "6" for 40 and 76.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // Each string has to suit the shape the layout fixes: "8B8" goes to the vee3s at 70, 121 and
    // 124, "B7B7B" to the vee5s at 25, 36 and 67, "7B78B8" to the twin at 18.
    return StagePlan(growing_layout_162())
        .kinds("6")
        .kinds("8", {53, 105, 118})
        .kinds("666777", {21, 101})
        .kinds("777666", {96, 109})
        .kinds("B7B7B", {25, 36, 67})
        .kinds("B6B6B", {3, 90})
        .kinds("6B66B6", {51, 113})
        .kinds("B8B", {79, 145})
        .kinds("8B8", {70, 121, 124})
        .kinds("6B6", {73, 151})
        .formation(0, "68B86")
        .formation(8, "6B67B7")
        .formation(13, "66B66")
        .formation(18, "7B78B8")
        .formation(32, "66766")
        .formation(46, "777888")
        .formation(55, "B6B")
        .formation(63, "B686B")
        .formation(84, "666555")
        .formation(130, "686686")
        .formation(135, "B6BB7B")
        .formation(140, "7B76B6")
        .formation(148, "7B7")
        .formation(156, "B767B")
        .formation(160, "67676")
        .picks(pick_3e6p_3e7_e8)
        .picks(pick_3e6p_3e8_e7, {19, {26, 52}, {119, 132}})
        .picks(pick_3e7_3e8p_e6p, {{80, 93}})
        .picks(pick_3e6p_3boss_e7, {{94, 117}});
}

const StageSchedule tml_lv29{29, plan};

} // namespace
} // namespace stages
