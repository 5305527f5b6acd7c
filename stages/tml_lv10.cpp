/*
 * Plans stage 10 on growing_layout_59 with one kinds string and one chain throughout.
 */
#include "stages/catalogue.hpp"
#include "stages/registry.hpp"

namespace stages {
namespace {

StagePlan plan() {
    return StagePlan(growing_layout_59()).kinds("3").picks(pick_4e5_3e3p_e2);
}

const StageSchedule tml_lv10{10, plan};

} // namespace
} // namespace stages
