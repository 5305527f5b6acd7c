/*
 * Plans stage 19 by naming the kinds of every formation instead of setting a default.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    // The spans must reach all twenty-five formations: nine take "7", nine "5" and seven "6".
    // Narrowing one could leave a formation without a kinds string.
    return StagePlan(growing_layout_108())
        .kinds("7", {{0, 3}, 13, {36, 40}, {63, 67}, {90, 96}})
        .kinds("5", {8, {18, 32}, {46, 51}, 84, 101})
        .kinds("6", {{53, 55}, {70, 79}, 105})
        .picks(pick_3e5p_3e6_e7)
        .picks(pick_3e5p_3e6_e6, {{1, 7}, {14, 17}, {37, 45}, {91, 99}})
        .picks(pick_3e3_3e5_e5p, {54})
        .picks(pick_3e5p_3e5_e5, {{56, 61}, {71, 78}})
        .picks(pick_3e5p_3e6_e3, {62})
        .picks(pick_3e3p_3e3_e6, {{64, 69}, {80, 83}, 100, 106});
}

const StageSchedule tml_lv19{19, plan};

} // namespace
} // namespace stages
