#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

// The only stage whose moment 36 is a pick; its bosses come only from picks.
StagePlan plan() {
    return StagePlan(growing_layout_162())
        .pick_instead_of_formation(36)
        .kinds("6")
        .kinds("7", {67, 148})
        .kinds("8", {53, 70, 79, 105, {118, 124}, 145})
        .kinds("67676", {3, 25, 156, 160})
        .kinds("666777", {8, 21, 101, 135})
        .kinds("777666", {96, 109, 140})
        .kinds("777888", {18, 46})
        .formation(32, "66766")
        .formation(84, "666555")
        .picks(pick_3e6p_3e8p_e7)
        .picks(pick_3e6p_3boss_e7, {{125, 147}})
        .picks(pick_3e6p_2e8p_1boss_1e7, {{149, 159}});
}

const StageSchedule tml_lv26{26, plan};

} // namespace
} // namespace stages
