/*
 * Plans stage 12 with one chain throughout, save at 31, the last pick moment before the formation
 * at 32.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    return StagePlan(growing_layout_88()).kinds("3").picks(pick_3e3p_e5).picks(pick_4e5_e3p, {31});
}

const StageSchedule tml_lv12{12, plan};

} // namespace
} // namespace stages
