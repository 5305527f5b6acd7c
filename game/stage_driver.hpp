#pragma once
// The drivers that run the spawn schedules in the stage and training rooms.

#include "runtime/instance.hpp"

namespace game {

// Starts the current stage's schedule when the stage room begins.
class obj_level1 : public rt::Instance {
    RT_OBJECT(obj_level1, nullptr)
  public:
    void on_create() override;
};

// Runs the training schedule, looping.
class obj_level_trng : public rt::Instance {
    RT_OBJECT(obj_level_trng, nullptr)
  public:
    void on_create() override;
};

} // namespace game
