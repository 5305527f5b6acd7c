#pragma once
// The four kinds of moment a schedule is made of, and the schedule itself.

#include "stages/kind.hpp"
#include "stages/pick_chain.hpp"
#include "stages/schedule.hpp"
#include "stages/shape.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace stages {

struct SpawnArea {
    static constexpr double kTopY = -65;
    static constexpr double kBelowBottom = 65; // the bottom line lies this far below the room
    static constexpr double kMinX = 32;
    static constexpr double kMaxX = 480;
};

struct EndBanners {
    static constexpr Point kStageNumberAt{64, -192};
    static constexpr Point kSecondAt{64, -96};
};

// Every member of the shape at its point, of the kind given for its place.
struct FormationMoment {
    const Shape* shape;
    std::vector<Kind> kinds; // one per member, in creation order
};

// Where the random x of a pick is drawn.
enum class XSpan { spawn_area, room_width };

// One enemy of the kind the chain rolls, at a random x on that kind's line.
struct PickMoment {
    const PickChain* chain;
    XSpan x_span = XSpan::spawn_area;
    // A kind that keeps to the spawn area whatever x_span says.
    std::optional<Kind> kind_in_spawn_area = std::nullopt;
};

// One enemy of a given kind, at a random x on a given line.
struct SingleSpawnMoment {
    Kind kind;
    Edge edge;
};

// The stage-number banner, then the banner that closes the stage.
struct EndMoment {
    Banner second;
};

using Moment = std::variant<FormationMoment, PickMoment, SingleSpawnMoment, EndMoment>;

// The last stage's second banner is the final one.
Banner closing_banner(int number);

void run(const Moment& moment, Spawner& spawner);

struct Schedule {
    std::string name;
    std::optional<int> number; // none for a schedule that nothing starts
    std::vector<Moment> moments;
};

} // namespace stages
