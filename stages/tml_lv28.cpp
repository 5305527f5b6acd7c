/*
 * Plans stage 28 on growing_layout_162, with bosses in seventeen formations, up from ten in stage
 * 27.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // "6" is left for 40, 76 and 151, and a formation dropped from the lists would fall back to it
    // too. 142 and 147 are separate moments: 143, 144 and 146 run the default chain.
    return StagePlan(growing_layout_162())
        .kinds("6")
        .kinds("8", {53, 70, 105, 118})
        .kinds("67676", {156, 160})
        .kinds("666777", {8, 21, 101, 135})
        .kinds("777666", {96, 109})
        .kinds("777888", {18, 46})
        .kinds("B7B7B", {36, 67})
        .kinds("6B66B6", {51, 113})
        .kinds("B8B", {79, 145})
        .kinds("8B8", {121, 124})
        .formation(0, "68B86")
        .formation(3, "67B76")
        .formation(13, "66B66")
        .formation(25, "B767B")
        .formation(32, "66766")
        .formation(55, "B6B")
        .formation(63, "86868")
        .formation(73, "6B6")
        .formation(84, "666555")
        .formation(90, "B6B6B")
        .formation(130, "686686")
        .formation(140, "7B76B6")
        .formation(148, "7B7")
        .picks(pick_3e6p_3e8_e7)
        .picks(pick_3e7_3e8p_e6p, {{68, 93}, 142, 147})
        .picks(pick_3e6p_3boss_e7, {{94, 117}});
}

const StageSchedule tml_lv28{28, plan};

} // namespace
} // namespace stages
