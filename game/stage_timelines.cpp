// The spawn schedules become engine timelines: moment k fires
// kFirstMomentDelay + k * kMomentSpacing frames after the driver starts it.
#include "game/banners.hpp"
#include "game/game.hpp"
#include "game/spawn.hpp"
#include "runtime/engine.hpp"
#include "stages/moment.hpp"

namespace game {

namespace {

// Passes what a schedule's moment asks for on to the engine, so a wave's random places and dice
// come from the engine's generator and repeat with its seed.
class EngineSpawner : public stages::Spawner {
  public:
    explicit EngineSpawner(rt::Engine& e) : e_(e) {}
    double room_width() const override { return e_.room_width(); }
    double room_height() const override { return e_.room_height(); }
    double random_x(double lo, double hi) override { return e_.random_real(lo, hi); }
    bool one_in(int n) override { return e_.one_in(n); }
    void create(stages::Kind kind, double x, double y) override { create_enemy(e_, kind, x, y); }
    void create_banner(stages::Banner banner, double x, double y) override {
        switch (banner) {
        case stages::Banner::stages2:
            e_.create<obj_stages2>(x, y);
            break;
        case stages::Banner::complete:
            e_.create<obj_complete>(x, y);
            break;
        case stages::Banner::complit_fin:
            e_.create<obj_complit_fin>(x, y);
            break;
        }
    }

  private:
    rt::Engine& e_;
};

} // namespace

// Must run before a driver is created: start_timeline throws on a number that has not been added.
void add_stage_timelines(rt::Engine& e) {
    for (const stages::Schedule* s : stages::all_schedules()) {
        if (!s->number) continue; // nothing starts it
        rt::Timeline tl;
        tl.name = s->name;
        // The times must start at 1 or more and grow with k, or add_timeline throws.
        for (std::size_t k = 0; k < s->moments.size(); ++k)
            tl.moments.push_back(
                {static_cast<long>(stages::kFirstMomentDelay + stages::kMomentSpacing * long(k)),
                 [s, k](rt::Instance& driver) {
                     // s and k were copied into the action, which runs long after this loop, so
                     // the schedules must outlive the timelines. The spawner lasts for this one
                     // moment.
                     EngineSpawner spawner(driver.engine());
                     stages::run_moment(*s, k, spawner);
                 }});
        // A second schedule with the same number would replace the first.
        e.add_timeline(*s->number, std::move(tl));
    }
}

} // namespace game
