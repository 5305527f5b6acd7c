/*
 * Each driver starts a timeline on itself as it is created; the stage one runs once, the training
 * one loops.
 */
#include "game/stage_driver.hpp"

#include "game/obj_control.hpp"
#include "runtime/engine.hpp"
#include "stages/stages.hpp"

namespace game {

void obj_level1::on_create() {
    const double s = control(engine()).stage;
    if (!stages::is_stage(s)) return; // no schedule, no waves
    engine().start_timeline(*this, stages::schedule_number(static_cast<int>(s)), 0, false);
}

void obj_level_trng::on_create() {
    engine().start_timeline(*this, stages::kTrainingScheduleNumber, 0, true);
}

} // namespace game
