/*
 * Plans stage 27: "6" is the default, shared strings go out by moment list, and ten formations get
 * a string each.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // {51, 113} names two twins, not a stretch, so the formations between keep their own strings.
    // Only 13, 40, 63, 76, 130 and 151 are left for "6".
    return StagePlan(growing_layout_162())
        .kinds("6")
        .kinds("8", {53, 70, 105, {118, 124}})
        .kinds("67676", {3, 25, 156, 160})
        .kinds("666777", {8, 21, 101, 135})
        .kinds("777666", {96, 109})
        .kinds("777888", {18, 46})
        .kinds("6B66B6", {51, 113})
        .kinds("B8B", {79, 145})
        .formation(0, "68686")
        .formation(32, "66766")
        .formation(36, "B777B")
        .formation(55, "B6B")
        .formation(67, "77B77")
        .formation(73, "6B6")
        .formation(84, "666555")
        .formation(90, "B6B6B")
        .formation(140, "7B76B6")
        .formation(148, "7")
        .picks(pick_3e7_3e8p_e6p)
        .picks(pick_3e6p_3boss_e7, {{1, 24}, {94, 133}})
        .picks(pick_3e6p_2e8p_1boss_1e7, {134});
}

const StageSchedule tml_lv27{27, plan};

} // namespace
} // namespace stages
