// The schedule form: rolling chains, where picks and singles stand, formation
// order, the end banners, layouts growing, and plans that do not fit.

#include "stages/catalogue.hpp"
#include "stages/layout.hpp"
#include "stages/stage_plan.hpp"
#include "tests/stages_recording_spawner.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

namespace stages {
namespace {

using test::BannerCreated;
using test::Created;
using test::Dice;
using test::RecordingSpawner;

// Checks the schedule parts from the smallest up: pick chains are rolled, moments are run, layouts
// are grown and stage plans are built. Chains and moments act through a RecordingSpawner, which
// logs enemies, banners and dice sizes, and the tests read those logs. The logs pile up for as
// long as a spawner lives, so a test that needs a fresh record makes a new spawner. run_one does
// this for a single moment and returns the log by value, because its default spawner is a
// temporary that ends with the caller's expression.
std::vector<Created> run_one(const Moment& moment,
                             RecordingSpawner&& spawner = RecordingSpawner{}) {
    run(moment, spawner);
    return spawner.created;
}

// The odds are those of the final outcome, not of a single die, since a later test counts only
// when the earlier ones failed. For pick_5e3_3e2_e4, e3 has 1/5, e2 has 4/5 * 1/3 = 4/15 and e4
// has 4/5 * 2/3 = 8/15.
struct ChainOdds {
    // Held by reference, so the chain must outlive the row.
    const PickChain& chain;
    std::map<Kind, double> odds;
};

TEST(PickChain, OutcomesFollowTheirOdds) {
    // In the second row e2 gets 1/5 + 4/15 = 7/15. In the third, the dice of 3 and 2 leave 2/3 *
    // 1/2 = 1/3 for e8p and the same 1/3 for boss.
    const ChainOdds cases[] = {
        {pick_5e3_3e2_e4, {{Kind::e3, 1.0 / 5}, {Kind::e2, 4.0 / 15}, {Kind::e4, 8.0 / 15}}},
        // One kind at two tests adds up its chances.
        {pick_5e2_3e2_e1p, {{Kind::e2, 7.0 / 15}, {Kind::e1p, 8.0 / 15}}},
        // Ends in a die of 1: the kind named after it never comes.
        {pick_3e6p_2e8p_1boss_1e7,
         {{Kind::e6p, 1.0 / 3}, {Kind::e8p, 1.0 / 3}, {Kind::boss, 1.0 / 3}}},
    };
    // For odds near one half, the measured share spreads by about 0.003 at this many rolls, so the
    // tolerance of 0.01 is more than three times that. Far fewer rolls would need a wider
    // tolerance.
    constexpr int kRolls = 30000;
    for (const ChainOdds& c : cases) {
        SCOPED_TRACE(c.chain.id());
        // Each chain starts from the same seed, so its result does not depend on the rows before
        // it.
        RecordingSpawner dice(Dice::seeded, 7);
        std::map<Kind, int> seen;
        for (int i = 0; i < kRolls; ++i)
            ++seen[c.chain.roll(dice)];
        // Compared before the loop below, because seen[kind] inserts a zero entry for a kind that
        // never came and would change the size. It also catches an extra kind, such as e7 from the
        // third chain.
        EXPECT_EQ(seen.size(), c.odds.size());
        for (const auto& [kind, odds] : c.odds)
            EXPECT_NEAR(static_cast<double>(seen[kind]) / kRolls, odds, 0.01) << short_name(kind);
    }
}

TEST(PickChain, TriesTestsInOrderAndNeverRollsADieOfOne) {
    RecordingSpawner always(Dice::always);
    EXPECT_EQ(pick_5e3_3e2_e4.roll(always), Kind::e3);
    // One entry only: the chain stops at its first success and leaves the die of 3 alone.
    EXPECT_EQ(always.dice_rolled, std::vector<int>{5});

    // Dice::never still answers true for a die of 1, so the boss result alone would not show
    // whether that die was rolled; the record of dice does.
    RecordingSpawner never(Dice::never);
    EXPECT_EQ(pick_5e3_3e2_e4.roll(never), Kind::e4);
    EXPECT_EQ(pick_3e6p_2e8p_1boss_1e7.roll(never), Kind::boss);
    // The record spans both rolls: 5 and 3 from the first chain, then 3 and 2 from the second,
    // with no 1 at the end.
    EXPECT_EQ(never.dice_rolled, (std::vector<int>{5, 3, 3, 2}));
}

TEST(PickMoment, CreatesOneEnemyOnItsKindsLine) {
    // pick_3e5p_3e5_e5: the first test rises from below, the fallback falls from above.
    for (Dice dice : {Dice::always, Dice::never}) {
        // The dice mode settles only one_in; random_x draws from the seeded generator in either
        // mode, so x is checked as a range and not as a value.
        const auto made = run_one(PickMoment{&pick_3e5p_3e5_e5}, RecordingSpawner(dice));
        ASSERT_EQ(made.size(), 1u);
        const bool below = dice == Dice::always;
        EXPECT_EQ(made[0].kind, below ? Kind::e5p : Kind::e5);
        // The lines lie 65 outside the room: y = -65 above it, and 704 + 65 = 769 below it.
        EXPECT_EQ(made[0].y, below ? RecordingSpawner::kHeight + 65 : -65);
        // This is the range the moment asked for, which the spawner remembers from random_x until
        // the next create. A single x inside the limits would not prove the limits.
        EXPECT_EQ(made[0].x_range, std::make_pair(32.0, 480.0));
        EXPECT_GE(made[0].x, 32);
        EXPECT_LE(made[0].x, 480);
    }
}

// Here the moment names the edge itself, so the kind has no say in it. The x is still random, but
// random_x is not logged as a die, and dice_rolled stays empty.
TEST(SingleSpawnMoment, StandsOnItsOwnEdgeWithoutDice) {
    RecordingSpawner spawner;
    run(SingleSpawnMoment{Kind::e4, Edge::top}, spawner);
    run(SingleSpawnMoment{Kind::e2, Edge::bottom}, spawner);
    ASSERT_EQ(spawner.created.size(), 2u);
    EXPECT_EQ(spawner.created[0].y, -65);
    EXPECT_EQ(spawner.created[1].y, RecordingSpawner::kHeight + 65);
    EXPECT_EQ(spawner.created[1].x_range, std::make_pair(32.0, 480.0));
    EXPECT_TRUE(spawner.dice_rolled.empty());
}

TEST(FormationMoment, CreatesMembersInShapeOrderWithTheirKinds) {
    // A layout of one moment without an end leaves just the formation at index 0. Each digit of
    // "12121" gives the kind of one member, in shape order.
    const auto moments =
        StagePlan(bespoke_layout(1, Ending::none)).formation(0, vee5_x80, "12121").moments();
    const auto made = run_one(moments.at(0));
    const std::vector<std::tuple<Kind, double, double>> expected{{Kind::e1, 80, -165},
                                                                 {Kind::e2, 120, -110},
                                                                 {Kind::e1, 160, -65},
                                                                 {Kind::e2, 200, -110},
                                                                 {Kind::e1, 240, -165}};
    // Must stop the test on a mismatch, since the loop indexes expected by the size of made.
    ASSERT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(std::make_tuple(made[i].kind, made[i].x, made[i].y), expected[i]) << i;
        // Empty because members stand where the shape puts them and random_x is not called.
        EXPECT_FALSE(made[i].x_range);
    }
}

TEST(EndMoment, StageNumberBannerFirstAndTheFinalOneOnlyAfterTheLastStage) {
    // 28 and 29 sit on both sides of the switch to the final banner; 0 and 9 show that earlier
    // stages, including the tenth, get the ordinary one.
    for (int number : {0, 9, 28, 29}) {
        const Banner second = number == 29 ? Banner::complit_fin : Banner::complete;
        const auto moments = StagePlan(growing_layout_59())
                                 .kinds("3")
                                 .picks(pick_5e2_e4)
                                 .moments(closing_banner(number));
        RecordingSpawner spawner;
        run(moments.back(), spawner);
        EXPECT_TRUE(spawner.created.empty());
        // The comparison covers order as well as position. Both y values are negative, so the
        // banners start above the room's top edge.
        EXPECT_EQ(spawner.banners,
                  (std::vector<BannerCreated>{{Banner::stages2, 64, -192}, {second, 64, -96}}))
            << number;
    }
}

TEST(RunMoment, PastTheLastMomentCreatesNothing) {
    const Schedule& first = *find_schedule(0);
    RecordingSpawner spawner;
    // moment_count is one past the last index, so this call tests the exact boundary and the next
    // one a moment far beyond it.
    run_moment(first, moment_count(first), spawner);
    run_moment(first, moment_count(first) + 100, spawner);
    EXPECT_TRUE(spawner.created.empty());
    EXPECT_TRUE(spawner.banners.empty());
}

// Keeps the layout's own order, so back() on the result is the last formation only while the
// layout lists them by rising moment.
std::vector<int> formation_moments(const Layout& layout) {
    std::vector<int> moments;
    for (const LayoutFormation& f : layout.formations())
        moments.push_back(f.moment);
    return moments;
}

TEST(Layout, GrowsKeepingFormationsAndTurningTheOldEndIntoAPick) {
    struct Member {
        const Layout& layout;
        int moments;
        std::size_t formations;
        std::set<int> widened; // formations whose shape differs from the shorter member's
    };
    const Member family[] = {{growing_layout_59(), 59, 14, {}},
                             {growing_layout_88(), 88, 21, {}},
                             {growing_layout_108(), 108, 25, {8, 18, 21, 46, 51}},
                             {growing_layout_136(), 136, 31, {}},
                             {growing_layout_162(), 162, 38, {}}};
    // Starts at 1 because each member is compared with the one before it; the first has no shorter
    // neighbour, and its own counts are not checked here.
    for (std::size_t i = 1; i < std::size(family); ++i) {
        const Layout& shorter = family[i - 1].layout;
        const Member& longer = family[i];
        SCOPED_TRACE(longer.layout.name());
        EXPECT_EQ(longer.layout.moment_count(), longer.moments);
        EXPECT_EQ(longer.layout.end_moment(), longer.moments - 1);
        EXPECT_EQ(longer.layout.formations().size(), longer.formations);
        for (const LayoutFormation& f : shorter.formations()) {
            const LayoutFormation* kept = longer.layout.formation_at(f.moment);
            ASSERT_NE(kept, nullptr) << f.moment;
            // Shapes are compared by address, so a kept formation must point at the same shape
            // object. The check works both ways: a listed moment must have changed, and an
            // unlisted one must not.
            EXPECT_EQ(kept->shape == f.shape, !longer.widened.contains(f.moment)) << f.moment;
        }
        // Only the last member puts a formation where the shorter one ended.
        const bool formation_at_old_end = longer.layout.formation_at(*shorter.end_moment());
        // Comparing addresses relies on growing_layout_162() returning the same object at each
        // call.
        EXPECT_EQ(formation_at_old_end, &longer.layout == &growing_layout_162());
    }

    const Layout& longer = growing_layout_88();
    // Widening keeps the old three as one half; a formation may take the old end's place.
    const Layout wide =
        longer.grown("wide", 100, {{87, twin_vee3_x80_x380}}, {{21, twin_vee3_x360_x80}});
    EXPECT_EQ(wide.formation_at(21)->shape, &twin_vee3_x360_x80);
    EXPECT_EQ(wide.formation_at(87)->shape, &twin_vee3_x80_x380);
    EXPECT_EQ(wide.end_moment(), 99);

    // Moment 21 holds vee3_x360, which is neither half of the x80 and x380 twin, so this is a
    // replacement and not a widening.
    EXPECT_THROW(longer.grown("bad", 100, {}, {{21, twin_vee3_x80_x380}}), std::invalid_argument);
    // Moment 63 holds the five-member vee5_x100, which cannot be half of a twin of threes.
    EXPECT_THROW(longer.grown("bad", 100, {}, {{63, twin_vee3_x80_x380}}), std::invalid_argument);
    // Moment 86 lies before the old end at 87; new formations may only go from the old end
    // onwards.
    EXPECT_THROW(longer.grown("bad", 100, {{86, vee3_x80}}), std::invalid_argument);
    // 80 moments would be fewer than the 88 already there, and growing may not shorten.
    EXPECT_THROW(longer.grown("bad", 80, {}), std::invalid_argument);

    // Keeps moments 0 to 83. The formation at 84 and the end at 87 both drop out, which leaves 79
    // as the last formation and no end moment.
    const Layout start = longer.first(84);
    EXPECT_EQ(start.moment_count(), 84);
    EXPECT_FALSE(start.end_moment());
    EXPECT_EQ(formation_moments(start).back(), 79);
}

using FormationList = std::vector<std::pair<int, std::string_view>>;

// A formation may have a moment but no shape yet, which the plan must then supply; it is listed
// with an empty name.
FormationList formation_list(const Layout& layout) {
    FormationList list;
    for (const LayoutFormation& f : layout.formations())
        list.emplace_back(f.moment, f.shape ? f.shape->name() : "");
    return list;
}

TEST(Layout, GrowingMembersHoldTheirListedFormations) {
    struct Case {
        const Layout& layout;
        int moments;
        FormationList formations;
    };
    const Case cases[] = {
        {growing_layout_88(),
         88,
         {{0, "vee5_x100"},          {3, "vee5_x320"},  {8, "vee3_x80"},   {13, "vee5_x320"},
          {18, "vee3_x80"},          {21, "vee3_x360"}, {25, "vee5_x120"}, {32, "vee5_x320"},
          {36, "vee5_x120"},         {40, "vee5_x320"}, {46, "vee3_x380"}, {51, "vee3_x80"},
          {53, "vee3_x400"},         {55, "vee3_x80"},  {63, "vee5_x100"}, {67, "vee5_x320"},
          {70, "vee3_x80"},          {73, "vee3_x380"}, {76, "vee3_x80"},  {79, "vee3_x380"},
          {84, "twin_vee3_x80_x380"}}},
        // Five single Vs at 8, 18, 21, 46 and 51 widened into twins.
        {growing_layout_108(),
         108,
         {{0, "vee5_x100"},  {3, "vee5_x320"},           {8, "twin_vee3_x360_x80"},
          {13, "vee5_x320"}, {18, "twin_vee3_x360_x80"}, {21, "twin_vee3_x360_x80"},
          {25, "vee5_x120"}, {32, "vee5_x320"},          {36, "vee5_x120"},
          {40, "vee5_x320"}, {46, "twin_vee3_x80_x380"}, {51, "twin_vee3_x80_x380"},
          {53, "vee3_x400"}, {55, "vee3_x80"},           {63, "vee5_x100"},
          {67, "vee5_x320"}, {70, "vee3_x80"},           {73, "vee3_x380"},
          {76, "vee3_x80"},  {79, "vee3_x380"},          {84, "twin_vee3_x80_x380"},
          {90, "vee5_x100"}, {96, "twin_vee3_x360_x80"}, {101, "twin_vee3_x360_x80"},
          {105, "vee3_x80"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.name());
        EXPECT_EQ(c.layout.moment_count(), c.moments);
        EXPECT_EQ(c.layout.end_moment(), c.moments - 1);
        // Compares whole lists, so a formation that is extra, lost, moved or out of order fails
        // the case.
        EXPECT_EQ(formation_list(c.layout), c.formations);
    }
}

TEST(StagePlan, APickMayReplaceALayoutFormation) {
    // Moment 36 holds a formation in this layout, so giving it a chain is not enough; the plan
    // must also give the formation up. The chain named for 36 then wins over the general one.
    const auto moments = StagePlan(growing_layout_59())
                             .kinds("3")
                             .picks(pick_5e2_e4)
                             .picks(pick_3e3p_e5, {36})
                             .pick_instead_of_formation(36)
                             .moments();
    ASSERT_TRUE(std::holds_alternative<PickMoment>(moments.at(36)));
    EXPECT_EQ(std::get<PickMoment>(moments[36]).chain, &pick_3e3p_e5);
}

TEST(StagePlan, RefusesPlansThatDoNotFitTheirLayout) {
    // A plan that lacks only its kinds. Most cases add kinds("3") and then one mistake, so that
    // the mistake is what gets refused.
    const auto growing = [] { return StagePlan(growing_layout_59()).picks(pick_5e2_e4); };
    const std::map<std::string, std::function<void()>> cases{
        {"kinds string of the wrong length", [&] { growing().kinds("33").moments(); }},
        {"kind no formation holds", [&] { growing().kinds("4").moments(); }},
        {"formation without kinds", [&] { growing().formation(0, "3").moments(); }},
        {"shape the layout fixes",
         [&] { growing().kinds("3").formation(0, vee5_x100, "3").moments(); }},
        {"formation off the layout", [&] { growing().kinds("3").formation(1, "3").moments(); }},
        {"single on a formation",
         [&] { growing().kinds("3").single(0, Kind::e4, Edge::bottom).moments(); }},
        {"single on the end",
         [&] { growing().kinds("3").single(58, Kind::e4, Edge::bottom).moments(); }},
        {"chain for no pick", [&] { growing().kinds("3").picks(pick_3e3p_e5, {0}).moments(); }},
        {"two chains at a moment",
         [&] {
             // Both calls claim moment 4.
             growing().kinds("3").picks(pick_3e3p_e5, {{1, 4}}).picks(pick_4e5_e3p, {4}).moments();
         }},
        {"pick without a chain", [] { StagePlan(growing_layout_59()).kinds("3").moments(); }},
        {"early formation without shape",
         [] { StagePlan(early_layout()).kinds("2").picks(pick_5e2_e4).moments(); }},
        {"bespoke formation on the end",
         [] {
             // A bespoke layout of three moments has its end at index 2 unless told otherwise.
             StagePlan(bespoke_layout(3)).formation(2, vee3_x80, "2").picks(pick_5e2_e4).moments();
         }},
    };
    // The exception may come from any call in the chain, not just from moments(), so the whole
    // build runs inside the check.
    for (const auto& [name, build] : cases)
        EXPECT_THROW(build(), std::invalid_argument) << name;
}

} // namespace
} // namespace stages
