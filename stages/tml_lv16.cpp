/*
 * Plans stage 16 mostly on defaults: five formations take "3", and two other chains serve pick
 * moments from 54 to 62.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    return StagePlan(growing_layout_108())
        .kinds("5")
        .kinds("3", {13, {53, 55}, 84, 105})
        .picks(pick_3e3p_3e3_e6)
        .picks(pick_3e3_3e5_e5p, {54})
        .picks(pick_3e5p_3e6_e3, {{56, 62}});
}

const StageSchedule tml_lv16{16, plan};

} // namespace
} // namespace stages
