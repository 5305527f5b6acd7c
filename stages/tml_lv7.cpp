/*
 * Plans stage 7 on early_layout with seven chains and a change from "2" to "3" for the last three
 * formations.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // {15, 16} covers only the middle of the gap between 13 and 18, so 14 and 17 run the default.
    // {34, 40} steps over the formation at 37.
    return StagePlan(early_layout())
        .formation(0, zigzag4_x120, "2")
        .formation(3, zigzag4_x420, "2")
        .formation(8, zigzag4_x120, "2")
        .formation(13, vee5_x320, "2")
        .formation(18, rightward_vee3_x120, "2")
        .formation(21, zigzag4_x440, "2")
        .formation(25, vee5_x80, "12121")
        .formation(33, vee5_x320, "2")
        .formation(37, vee5_x120, "2")
        .formation(41, diagonal4_x360, "2")
        .formation(47, diagonal4_x40, "2")
        .formation(52, vee3_x80, "3")
        .formation(54, vee3_x400, "3")
        .formation(56, vee3_x80, "3")
        .picks(pick_5e3_3e2_e4)
        .picks(pick_5e3_3e3p_e4, {{1, 2}, {5, 7}, 24})
        .picks(pick_3e3_3e2_e4, {{9, 12}})
        .picks(pick_5e2_3e3_e4, {{15, 16}})
        .picks(pick_3e3_4e2_e4, {{22, 23}})
        .picks(pick_3e3_4e3p_e4, {{26, 32}})
        .picks(pick_4e3_3e2_e3p, {{34, 40}});
}

const StageSchedule tml_lv7{7, plan};

} // namespace
} // namespace stages
