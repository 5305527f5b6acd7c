#pragma once
// The game-state controller: one persistent instance that holds the player's
// progress and the current stage's kill count for the whole run.

#include "game/progress.hpp"
#include "runtime/instance.hpp"

namespace game {

class obj_control : public rt::Instance, public Progress {
    RT_OBJECT(obj_control, nullptr)
  public:
    static constexpr int kSaveLoadDelay = 10; // frames from the game's start to the load

    double kils = 0;
    double stage_disp = 0;
    double kils_disp = 0;
    double procentaj = 0;
    double procentaj_disp = 0;

    // Progress back to a new game's; the score is kept. Kills are cleared too,
    // so the count of an earlier stage never rates the new stage 1.
    void reset_progress();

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
