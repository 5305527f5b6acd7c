#include "game/stage_driver.hpp"

#include "game/obj_control.hpp"
#include "runtime/engine.hpp"

#include <cmath>

namespace game {

void obj_level1::on_create() {
    double s = control(engine()).stage;
    if (s < 1 || s > 30 || s != std::floor(s)) return; // no schedule, no waves
    engine().start_timeline(*this, static_cast<int>(s) - 1, 0, false);
}

void obj_level_trng::on_create() {
    engine().start_timeline(*this, kTrainingSchedule, 0, true);
}

} // namespace game
