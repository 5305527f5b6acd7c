/*
 * Plans stage 25 on stage 24's chains, with 9 to 12 split off.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // String length follows the shape: twins such as 8 and 96 take six characters, the vee5 at 25
    // takes five, and a lone character serves either.
    return StagePlan(growing_layout_136())
        .kinds("6")
        .kinds("7", {0, 3, 36, 67})
        .kinds("8", {53, 70, 79, 105, {118, 124}})
        .kinds("5", {101, 109})
        .kinds("777888", {18, 46})
        .formation(8, "888777")
        .formation(21, "666777")
        .formation(25, "67676")
        .formation(84, "666555")
        .formation(96, "777666")
        .picks(pick_5e5p_3e6_e8)
        .picks(pick_3e7_3e6_e5p, {{9, 12}})
        .picks(pick_3e8_3e7_e5p, {59, {80, 94}, 114, {131, 134}})
        .picks(pick_3e6_3e7_e5p, {{95, 112}, {115, 129}});
}

const StageSchedule tml_lv25{25, plan};

} // namespace
} // namespace stages
