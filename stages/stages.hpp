#pragma once
// What a stage is: its number, the schedule that runs it, its tier.

#include "runtime/whole_number.hpp"

#include <optional>

namespace stages {

constexpr int kStageCount = 30;
constexpr int kLastStage = kStageCount;

// The number of the schedule the training room runs, looping.
constexpr int kTrainingScheduleNumber = 33;

// Stage n runs the schedule numbered n - 1.
constexpr int schedule_number(int stage) {
    return stage - 1;
}

// A stage the game has: a whole number from 1 to kStageCount.
inline bool is_stage(double stage) {
    return rt::is_whole_in(stage, 1, kStageCount);
}

// Stages come five to a tier. The rating divides kills by the tier of any
// value in [1, 51), whole or not, so tiers run to 10 beyond the last stage.
constexpr int kStagesPerTier = 5;
constexpr int kRatedTiers = 10;

constexpr int first_stage_of_tier(int tier) {
    return kStagesPerTier * (tier - 1) + 1;
}

// The tier holding `stage`, or nothing outside [1, 51).
constexpr std::optional<int> tier(double stage) {
    for (int t = 1; t <= kRatedTiers; ++t)
        if (stage >= first_stage_of_tier(t) && stage < first_stage_of_tier(t + 1)) return t;
    return std::nullopt;
}

} // namespace stages
