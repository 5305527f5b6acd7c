/*
 * Plays single moments against a Spawner. run picks the Runner overload for the moment's type, and
 * that overload creates the enemies or banners through the spawner; run_moment does the same by
 * index into a schedule.
 */
#include "stages/moment.hpp"

#include "stages/stages.hpp"

namespace stages {

namespace {

double spawn_y(Edge edge, const Spawner& spawner) {
    // y grows downwards, so in a room 640 high the bottom line is at 705.
    return edge == Edge::top ? SpawnArea::kTopY : spawner.room_height() + SpawnArea::kBelowBottom;
}

double spawn_x(Spawner& spawner) {
    return spawner.random_x(SpawnArea::kMinX, SpawnArea::kMaxX);
}

struct Runner {
    Spawner& spawner;

    void operator()(const FormationMoment& m) const {
        const auto points = m.shape->points();
        // kinds must have an entry for each point of the shape; StagePlan's expansion fills it
        // that way.
        for (std::size_t i = 0; i < points.size(); ++i)
            spawner.create(m.kinds[i], points[i].x, points[i].y);
    }

    void operator()(const PickMoment& m) const {
        // The kind is rolled first because the range of x and the entry line both depend on it. An
        // empty kind_in_spawn_area differs from every kind, so with room_width and no exception
        // set, each kind gets the whole width.
        const Kind kind = m.chain->roll(spawner);
        const bool whole_width = m.x_span == XSpan::room_width && m.kind_in_spawn_area != kind;
        const double x = whole_width ? spawner.random_x(0, spawner.room_width()) : spawn_x(spawner);
        spawner.create(kind, x, spawn_y(entry_edge(kind), spawner));
    }

    void operator()(const SingleSpawnMoment& m) const {
        const double x = spawn_x(spawner);
        spawner.create(m.kind, x, spawn_y(m.edge, spawner));
    }

    void operator()(const EndMoment& m) const {
        spawner.create_banner(Banner::stages2, EndBanners::kStageNumberAt.x,
                              EndBanners::kStageNumberAt.y);
        spawner.create_banner(m.second, EndBanners::kSecondAt.x, EndBanners::kSecondAt.y);
    }
};

} // namespace

Banner closing_banner(int number) {
    return number == schedule_number(kLastStage) ? Banner::complit_fin : Banner::complete;
}

void run(const Moment& moment, Spawner& spawner) {
    std::visit(Runner{spawner}, moment);
}

const std::string& schedule_name(const Schedule& s) {
    return s.name;
}

std::size_t moment_count(const Schedule& s) {
    return s.moments.size();
}

void run_moment(const Schedule& s, std::size_t moment, Spawner& spawner) {
    // A driver that outlives its schedule asks for moments past the end: they create nothing.
    if (moment < s.moments.size()) run(s.moments[moment], spawner);
}

} // namespace stages
