#pragma once
// The game-state controller: one persistent instance that holds the player's
// progress and the current stage's kill count for the whole run.

#include "runtime/instance.hpp"

#include <array>

namespace game {

class obj_control : public rt::Instance {
    RT_OBJECT(obj_control, nullptr)
  public:
    double stage = 1;
    double level = 1;
    double expr = 0;
    double kils = 0;
    double bullet = 0;
    std::array<double, 13> bullets{}; // bullets[1..12]: weapon level owned; [0] unused
    double ship = 1;
    double hp = 4;
    double magie = 0;
    double misiuni = 0;
    double stage_disp = 0;
    double kils_disp = 0;
    double procentaj = 0;
    double procentaj_disp = 0;

    double& bulletN(int n) { return bullets.at(static_cast<std::size_t>(n)); }

    void on_create() override;
    void on_game_start() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_async(const rt::AsyncEvent& event) override;

    // The rating frame (0-20) for a value p = 50 - kills / tier, or -1 where no
    // band holds it.
    static int rating_for(double p);
};

// The one controller; every room has it once the game has started.
obj_control& control(rt::Engine& e);

} // namespace game
