#pragma once
// Each schedule source registers its schedule with one of these objects at
// start-up; the schedules are built on first use, in a fixed order.

#include "stages/moment.hpp"
#include "stages/stage_plan.hpp"
#include "stages/stages.hpp"

#include <optional>
#include <string>
#include <vector>

namespace stages {

// tml_lv<stage>, numbered schedule_number(stage), closed by the end banners.
class StageSchedule {
  public:
    using Plan = StagePlan (*)();
    StageSchedule(int stage, Plan plan);
};

// A schedule outside the stages: listed after them, started only by its number if it has one.
class TrialSchedule {
  public:
    using Moments = std::vector<Moment> (*)();
    TrialSchedule(std::string name, std::optional<int> number, Moments moments);
};

} // namespace stages
