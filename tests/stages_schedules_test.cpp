// Every schedule, checked by what it creates whatever the dice: its moments,
// its enemies, the kinds it can bring, where they stand, and how it ends.

#include "stages/catalogue.hpp"
#include "stages/registry.hpp"
#include "tests/stages_recording_spawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace stages {
namespace {

using test::Created;
using test::Dice;
using test::RecordingSpawner;

// Holds the schedules to a table of expected totals, then checks banners, lookup, a few special
// positions, the make-up of stages 11 to 20 and the catalogue names. Each schedule is found by
// name in kExpected and played moment by moment into a RecordingSpawner under several kinds of
// dice. Totals can be exact because a pick makes one enemy whichever kind it rolls; only the kinds
// vary, and they are gathered over all the passes. A new schedule needs a row here, or the table
// test stops at it.
struct Expected {
    std::string name;
    // Empty for schedules that carry no number; those can be reached only through the full list.
    std::optional<int> number;
    std::size_t moments;
    // For the 88-moment stages, 21 formations hold 84 members, the end makes none and the other 66
    // moments make one each: 84 + 66 = 150.
    std::size_t enemies;
    // True when the last moment places the two banners. When false, no moment may place one.
    bool ends;
    // The exact set over all passes: a kind that never appears fails the test just as an unlisted
    // one does.
    std::set<Kind> kinds;
};

using enum Kind;

// One row per schedule; a stage added later adds its row here.
const std::vector<Expected> kExpected{
    {"tml_lv1", 0, 22, 50, true, {e1, e2, e1p}},
    {"tml_lv2", 1, 23, 50, true, {e1, e2, e1p}},
    {"tml_lv3", 2, 27, 50, true, {e1, e2, e4}},
    {"tml_lv4", 3, 27, 50, true, {e1, e2, e4}},
    {"tml_lv5", 4, 27, 50, true, {e1, e2, e3, e4}},
    {"tml_lv6", 5, 59, 100, true, {e1, e2, e3, e4}},
    {"tml_lv7", 6, 59, 100, true, {e1, e2, e3, e3p, e4}},
    {"tml_lv8", 7, 59, 100, true, {e2, e3, e3p, e4}},
    {"tml_lv9", 8, 59, 100, true, {e2, e3, e3p, e4}},
    {"tml_lv10", 9, 59, 100, true, {e2, e3, e3p, e5}},
    {"tml_lv11", 10, 88, 150, true, {e2, e3, e3p, e5}},
    {"tml_lv12", 11, 88, 150, true, {e3, e3p, e5}},
    {"tml_lv13", 12, 88, 150, true, {e3, e3p, e5, e5p}},
    {"tml_lv14", 13, 88, 150, true, {e3, e3p, e5, e5p, e6}},
    {"tml_lv15", 14, 88, 150, true, {e3, e3p, e5, e5p, e6}},
    {"tml_lv16", 15, 108, 201, true, {e3, e3p, e5, e5p, e6}},
    {"tml_lv17", 16, 108, 201, true, {e3, e3p, e5, e5p, e6}},
    {"tml_lv18", 17, 108, 201, true, {e3, e3p, e5, e5p, e6, e7}},
    {"tml_lv19", 18, 108, 201, true, {e3, e3p, e5, e5p, e6, e7}},
    {"tml_lv20", 19, 108, 201, true, {e3, e3p, e5, e5p, e6, e7}},
    {"tml_lv21", 20, 136, 250, true, {e3, e3p, e5, e5p, e6, e7, e8}},
    {"tml_lv22", 21, 136, 250, true, {e3, e3p, e5, e5p, e6, e7, e8}},
    {"tml_lv23", 22, 136, 250, true, {e3, e3p, e5, e5p, e6, e7, e8}},
    {"tml_lv24", 23, 136, 250, true, {e5, e5p, e6, e7, e8}},
    {"tml_lv25", 24, 136, 250, true, {e5, e5p, e6, e7, e8}},
    // Stage 26 has a pick where the others have a five-member formation.
    {"tml_lv26", 25, 162, 296, true, {e5, e6, e6p, e7, e8, e8p, boss}},
    {"tml_lv27", 26, 162, 300, true, {e5, e6, e6p, e7, e8, e8p, boss}},
    {"tml_lv28", 27, 162, 300, true, {e5, e6, e6p, e7, e8, e8p, boss}},
    {"tml_lv29", 28, 162, 300, true, {e5, e6, e6p, e7, e8, e8p, boss}},
    {"tml_lv30", 29, 162, 300, true, {e6, e6p, e7, e8, e8p, boss}},
    {"tml_proba", std::nullopt, 3, 3, false, {e2, e3, e4}},
    {"exemplu", std::nullopt, 22, 58, false, {e1, e2, e3, e4}},
    {"tml_lv_proba", kTrainingScheduleNumber, 84, 142, false, {e1, e1p, e2, e3, e3p, e4, e8}},
};

// Returns a pointer into kExpected, or null when no row has exactly this name; callers must check
// it.
const Expected* expected_for(const Schedule& s) {
    const auto row = std::find_if(kExpected.begin(), kExpected.end(),
                                  [&](const Expected& e) { return e.name == s.name; });
    return row == kExpected.end() ? nullptr : &*row;
}

// How many enemies a moment must create, whatever its dice.
std::size_t members(const Moment& moment) {
    // Picks and singles both fall through to 1 below. So would a new moment type, which would need
    // its own case if it made another number.
    if (const auto* f = std::get_if<FormationMoment>(&moment)) return f->shape->size();
    return std::holds_alternative<EndMoment>(moment) ? 0 : 1;
}

// Enemies start 65 outside the room: y = -65 at the top, 704 + 65 = 769 at the bottom.
double line_y(Edge edge) {
    return edge == Edge::top ? -65 : RecordingSpawner::kHeight + 65;
}

// Runs one pass of the schedule, checking each moment's enemies as it goes.
void check_pass(const Schedule& s, const Expected& expected, RecordingSpawner& spawner) {
    for (std::size_t i = 0; i < moment_count(s); ++i) {
        SCOPED_TRACE("moment " + std::to_string(i));
        // The spawner gathers the whole pass, so each moment is judged by the growth of the lists
        // and not by their size.
        const std::size_t before = spawner.created.size();
        const std::size_t banners_before = spawner.banners.size();
        run_moment(s, i, spawner);
        const Moment& moment = s.moments[i];
        // Guards the back() below. As this is a helper, a failure leaves only this pass; the
        // calling test goes on.
        ASSERT_EQ(spawner.created.size() - before, members(moment));
        const bool last = i + 1 == moment_count(s);
        EXPECT_EQ(spawner.banners.size() - banners_before, expected.ends && last ? 2u : 0u);
        // Formation members stand at heights set by their shape, and an end moment makes no enemy,
        // so back() would return one from an earlier moment.
        if (std::holds_alternative<FormationMoment>(moment) || members(moment) == 0) continue;
        const Created& made = spawner.created.back();
        const auto* single = std::get_if<SingleSpawnMoment>(&moment);
        // A single uses the edge written in the moment; a pick uses the edge that belongs to the
        // kind it rolled.
        EXPECT_EQ(made.y, line_y(single ? single->edge : entry_edge(made.kind)));
        // This trial schedule also uses the full room width, which has a test of its own further
        // down.
        if (s.name != "tml_proba") {
            EXPECT_EQ(made.x_range, std::make_pair(32.0, 480.0));
        }
    }
}

TEST(Schedules, MomentsEnemiesAndKindsWhateverTheDice) {
    for (const Schedule* s : all_schedules()) {
        SCOPED_TRACE(s->name);
        const Expected* expected = expected_for(*s);
        // Leaves the whole test at the first schedule without a row, so later schedules are not
        // checked in that run.
        ASSERT_NE(expected, nullptr) << "no expected row";
        EXPECT_EQ(s->number, expected->number);
        EXPECT_EQ(moment_count(*s), expected->moments);

        // Dice::always takes the first test of each chain and Dice::never its last outcome. Tests
        // in the middle can only come from the seeded passes.
        std::vector<RecordingSpawner> runs{RecordingSpawner(Dice::always),
                                           RecordingSpawner(Dice::never)};
        // Fifty passes make it very unlikely to lose a middle kind: one with odds of 4/15 at a
        // single moment stays away from all of them about twice in ten million.
        for (unsigned seed = 1; seed <= 50; ++seed)
            runs.emplace_back(Dice::seeded, seed);
        std::set<Kind> kinds;
        for (RecordingSpawner& spawner : runs) {
            check_pass(*s, *expected, spawner);
            // Must hold for each pass on its own, whatever its dice.
            EXPECT_EQ(spawner.created.size(), expected->enemies);
            for (const Created& c : spawner.created)
                kinds.insert(c.kind);
        }
        EXPECT_EQ(kinds, expected->kinds);
    }
}

TEST(Schedules, StageSchedulesEndWithTheTwoBanners) {
    for (const Schedule* s : all_schedules()) {
        // The number is tested for presence before it is read. Schedules numbered beyond the last
        // stage, such as the training one, have no banners to check.
        if (!s->number || *s->number > schedule_number(kLastStage)) continue;
        SCOPED_TRACE(s->name);
        RecordingSpawner spawner;
        // Runs the last moment alone on a fresh spawner, which works because a moment does not
        // depend on the ones before it.
        run_moment(*s, moment_count(*s) - 1, spawner);
        // Number 29 is stage 30, as numbers count from 0.
        const Banner second = *s->number == 29 ? Banner::complit_fin : Banner::complete;
        EXPECT_EQ(spawner.banners, (std::vector<test::BannerCreated>{{Banner::stages2, 64, -192},
                                                                     {second, 64, -96}}));
    }
}

TEST(Schedules, FoundByNumberAndListedStagesFirst) {
    const auto list = all_schedules();
    std::vector<std::string> trials;
    // Starts below 0 so that the first stage passes the strictly rising check.
    int last_stage = -1;
    for (const Schedule* s : list) {
        // The prefix is not enough, because tml_lv_proba shares it; its number keeps it out of the
        // stages.
        if (s->name.starts_with("tml_lv") && s->number && *s->number < 30) {
            // Once a trial has been listed, any later stage fails here.
            EXPECT_TRUE(trials.empty()) << s->name << " after the trials";
            EXPECT_GT(*s->number, last_stage);
            EXPECT_EQ(s->name, "tml_lv" + std::to_string(*s->number + 1));
            last_stage = *s->number;
        } else {
            trials.push_back(s->name);
        }
        if (s->number) {
            // The lookup must return the very object in the list, not an equal copy.
            EXPECT_EQ(find_schedule(*s->number), s);
        }
    }
    EXPECT_EQ(trials, (std::vector<std::string>{"tml_proba", "exemplu", "tml_lv_proba"}));
    for (int number = 0; number < 20; ++number)
        EXPECT_NE(find_schedule(number), nullptr) << number;
    // Covers both sides of the stage range and some unused numbers above it.
    for (int number : {-1, 30, 31, 32, 34})
        EXPECT_EQ(find_schedule(number), nullptr) << number;
}

TEST(Schedules, StageSixSinglesStandOnTheirOwnEdges) {
    const Schedule& stage6 = *find_schedule(5);
    // Both pairs must have the same type for the list to compile, hence 1u, 5u and -65.0.
    for (auto [moment, y] : {std::pair{1u, -65.0}, std::pair{5u, RecordingSpawner::kHeight + 65}}) {
        RecordingSpawner spawner;
        run_moment(stage6, moment, spawner);
        ASSERT_EQ(spawner.created.size(), 1u);
        EXPECT_EQ(spawner.created[0].kind, e4);
        EXPECT_EQ(spawner.created[0].y, y) << moment;
        // Tells a single from a pick that happened to roll e4.
        EXPECT_TRUE(spawner.dice_rolled.empty());
    }
}

TEST(Schedules, TrialPicksStandAcrossTheRoomButForTheFirstEnemy3) {
    const auto list = all_schedules();
    // Searched by name because this schedule has no number.
    const auto proba = std::find_if(list.begin(), list.end(),
                                    [](const Schedule* s) { return s->name == "tml_proba"; });
    ASSERT_NE(proba, list.end());
    struct Case {
        std::size_t moment;
        Dice dice;
        Kind kind;
        double hi;
    };
    const double wide = RecordingSpawner::kWidth;
    // Moment 0 limits e3 to 480 while moment 1 gives the same kind the full 512, so the range
    // belongs to the test in the chain and not to the kind.
    for (const Case& c : {Case{0, Dice::always, e3, 480}, Case{0, Dice::never, e4, wide},
                          Case{1, Dice::always, e3, wide}, Case{2, Dice::never, e4, wide}}) {
        RecordingSpawner spawner(c.dice);
        run_moment(**proba, c.moment, spawner);
        ASSERT_EQ(spawner.created.size(), 1u);
        EXPECT_EQ(spawner.created[0].kind, c.kind);
        // Only the upper bound is compared. Reading it relies on the pick having asked for a
        // random x.
        EXPECT_EQ(spawner.created[0].x_range->second, c.hi) << c.moment;
    }
}

// Formation members by kind and pick moments by chain: the counts a stage's
// kinds and chain phases must add up to.
struct Composition {
    // Counted from 1, one more than the schedule number.
    int stage;
    std::map<Kind, int> members;
    // The keys are views, so the ids they point to must outlive this object.
    std::map<std::string_view, int> picks;
};

// Reads the moments without running them, so no dice are involved. The schedule must have a
// number. Singles and the end are not counted.
Composition composition_of(const Schedule& s) {
    Composition c{*s.number + 1, {}, {}};
    for (const Moment& moment : s.moments) {
        if (const auto* f = std::get_if<FormationMoment>(&moment))
            for (Kind kind : f->kinds)
                ++c.members[kind];
        else if (const auto* p = std::get_if<PickMoment>(&moment))
            ++c.picks[p->chain->id()];
    }
    return c;
}

TEST(Schedules, FormationKindsAndChainsOfTiersThreeAndFourAddUp) {
    // The rows can be checked by hand. Stages 11 to 15 have 84 members and 66 picks, 150 enemies
    // in all; stages 16 to 20 have 119 and 82, which makes 201.
    const Composition cases[] = {
        {11, {{e3, 84}}, {{"pick_4e5_3e3p_e2", 65}, {"pick_4e5_e3p", 1}}},
        {12, {{e3, 84}}, {{"pick_3e3p_e5", 65}, {"pick_4e5_e3p", 1}}},
        {13,
         {{e3, 72}, {e5, 12}},
         {{"pick_3e3p_e5", 2}, {"pick_3e3_3e5_e5p", 52}, {"pick_3e3p_e3", 12}}},
        {14,
         {{e3, 66}, {e5, 18}},
         {{"pick_3e5p_3e5_e6", 24},
          {"pick_3e3_3e5_e5p", 28},
          {"pick_3e3p_e3", 12},
          {"pick_3e3p_e5", 2}}},
        {15,
         {{e3, 40}, {e5, 44}},
         {{"pick_3e5p_3e5_e6", 19},
          {"pick_3e3_3e5_e5p", 6},
          {"pick_3e5p_3e6_e3", 27},
          {"pick_3e3p_e3", 12},
          {"pick_3e3p_e5", 2}}},
        {16,
         {{e5, 99}, {e3, 20}},
         {{"pick_3e3p_3e3_e6", 74}, {"pick_3e3_3e5_e5p", 1}, {"pick_3e5p_3e6_e3", 7}}},
        {17,
         {{e5, 67}, {e6, 46}, {e3, 6}},
         {{"pick_3e3p_3e3_e6", 52},
          {"pick_3e5p_3e5_e5", 28},
          {"pick_3e3_3e5_e5p", 1},
          {"pick_3e5p_3e6_e3", 1}}},
        {18,
         {{e5, 57}, {e6, 46}, {e7, 16}},
         {{"pick_3e3p_3e3_e6", 23},
          {"pick_3e5p_3e5_e5", 25},
          {"pick_3e5p_3e6_e7", 32},
          {"pick_3e3_3e5_e5p", 1},
          {"pick_3e5p_3e6_e3", 1}}},
        {19,
         {{e5, 52}, {e6, 21}, {e7, 46}},
         {{"pick_3e5p_3e6_e7", 31},
          {"pick_3e5p_3e6_e6", 26},
          {"pick_3e5p_3e5_e5", 12},
          {"pick_3e5p_3e6_e3", 1},
          {"pick_3e3p_3e3_e6", 11},
          {"pick_3e3_3e5_e5p", 1}}},
        {20,
         {{e5, 23}, {e6, 59}, {e7, 37}},
         {{"pick_3e5p_3e6_e7", 24},
          {"pick_3e5p_3e6_e6", 22},
          {"pick_3e5p_3e5_e6", 2},
          {"pick_3e5p_3e5_e7", 10},
          {"pick_3e5p_3e5_e5", 12},
          {"pick_3e5p_3e6_e3", 1},
          {"pick_3e3p_3e3_e6", 11}}},
    };
    for (const Composition& want : cases) {
        SCOPED_TRACE("stage " + std::to_string(want.stage));
        const Schedule* s = find_schedule(want.stage - 1);
        ASSERT_NE(s, nullptr);
        const Composition got = composition_of(*s);
        // Whole maps are compared, and a kind with no members has no entry in the counted map, so
        // a row must leave it out and not list it as 0.
        EXPECT_EQ(got.members, want.members);
        EXPECT_EQ(got.picks, want.picks);
    }
}

// Rebuilds the id from the chain's contents: tests with a die of 5 for e3 and 3 for e2, then a
// fallback of e4, give pick_5e3_3e2_e4.
std::string chain_id(const PickChain& chain) {
    std::string id = "pick";
    for (const ChainTest& t : chain.tests())
        id += "_" + std::to_string(t.die) + std::string(short_name(t.kind));
    // A chain that ends in a certain test has no fallback, so nothing is added.
    if (chain.fallback()) id += "_" + std::string(short_name(*chain.fallback()));
    return id;
}

TEST(Catalogue, HoldsEveryShapeAndChainOnceUnderItsName) {
    std::set<std::string_view> shapes;
    for (const Shape* shape : shape_catalogue)
        shapes.insert(shape->name());
    // Counts distinct names, so two shapes sharing one would count once. Adding a shape to the
    // catalogue means raising this number, and the same goes for the chains below.
    EXPECT_EQ(shapes.size(), 33u);

    std::set<std::string_view> chains;
    for (const PickChain* chain : chain_catalogue) {
        chains.insert(chain->id());
        // One id names a kind after its certain test, which is never rolled.
        const std::string expected =
            chain == &pick_3e6p_2e8p_1boss_1e7 ? chain_id(*chain) + "_1e7" : chain_id(*chain);
        // Ties each name to what the chain really rolls, so changing a die or a kind without
        // renaming the chain fails here.
        EXPECT_EQ(chain->id(), expected);
    }
    EXPECT_EQ(chains.size(), 51u);
}

} // namespace
} // namespace stages
