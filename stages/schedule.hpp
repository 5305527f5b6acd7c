#pragma once
// What the rest of the game sees of the spawn schedules: a schedule is found by
// number, has a count of moments, and running one of its moments creates
// instances through a Spawner that the game supplies. Nothing here knows the
// engine, so the schedules can be listed and checked without one.

#include <cstddef>
#include <string>
#include <vector>

namespace stages {

// The fourteen enemy kinds, in the order of their short names.
enum class Kind { e1, e1p, e2, e3, e3p, e4, e5, e5p, e6, e6p, e7, e8, e8p, boss };

// The three banners an end moment can create.
enum class Banner { stages2, complete, complit_fin };

class Spawner {
  public:
    virtual ~Spawner() = default;
    virtual double room_width() const = 0;
    virtual double room_height() const = 0;
    // A uniform real number in [lo, hi].
    virtual double random_x(double lo, double hi) = 0;
    // A 1-in-n die: true with probability 1/n (always for n == 1).
    virtual bool one_in(int n) = 0;
    virtual void create(Kind kind, double x, double y) = 0;
    virtual void create_banner(Banner banner, double x, double y) = 0;
};

struct Schedule;

// The schedule started under this number (schedule_number(stage) for every
// stage, kTrainingScheduleNumber for the training loop; stages/stages.hpp), or
// nullptr when none carries it.
const Schedule* find_schedule(int number);
// Every schedule that exists, stage schedules first in stage order, then the
// trial schedules.
std::vector<const Schedule*> all_schedules();

const std::string& schedule_name(const Schedule& s);
std::size_t moment_count(const Schedule& s);
void run_moment(const Schedule& s, std::size_t moment, Spawner& spawner);

// Moment timing: moment 0 fires this many frames after a driver starts a
// schedule, then one moment every kMomentSpacing frames.
constexpr int kFirstMomentDelay = 60;
constexpr int kMomentSpacing = 40;

} // namespace stages
