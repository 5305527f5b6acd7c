#include "game/obj_control.hpp"

#include "game/globals.hpp"
#include "game/save.hpp"
#include "game/settings.hpp"
#include "runtime/engine.hpp"
#include "stages/stages.hpp"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {

// Kills a tier (per tier number) that earn full marks.
constexpr double kFullMarksKills = 50;

// Rating frames by band of p = 50 - kills / tier: p >= low (or > low when
// low_open), p < high (or <= high when high_closed).
struct RatingBand {
    double low;
    bool low_open;
    double high;
    bool high_closed;
    int frame;
};
constexpr RatingBand kRatingBands[] = {
    {0, false, 0, true, 20},    {0, true, 4, false, 19},    {4, false, 6, false, 18},
    {6, false, 9, false, 17},   {9, false, 11, false, 16},  {11, false, 14, false, 15},
    {14, false, 16, false, 14}, {16, false, 19, false, 13}, {19, false, 21, false, 12},
    {21, false, 24, false, 11}, {24, false, 26, false, 10}, {26, false, 29, false, 9},
    {29, false, 31, false, 8},  {31, false, 34, false, 7},  {34, false, 36, false, 6},
    {36, false, 39, false, 5},  {39, false, 41, false, 4},  {41, false, 44, false, 3},
    {44, false, 46, false, 2},  {46, false, 49, true, 1},   {50, false, 50, true, 0},
};

} // namespace

int obj_control::rating_for(double p) {
    // More kills than full marks (possible where a stage spawns more enemies
    // than 50 x tier) is full marks, not the rating of an earlier frame.
    if (p < 0) return 20;
    for (const RatingBand& b : kRatingBands) {
        bool above = b.low_open ? p > b.low : p >= b.low;
        bool below = b.high_closed ? p <= b.high : p < b.high;
        if (above && below) return b.frame;
    }
    return -1;
}

double obj_control::fewest_kills_for(int frame, double tier) {
    // A rating of `frame` or better keeps p under that band's upper bound,
    // so kills / tier over (or at) 50 less that bound.
    for (const RatingBand& b : kRatingBands) {
        if (b.frame != frame) continue;
        double over = (kFullMarksKills - b.high) * tier; // kills must pass this
        return b.high_closed ? std::ceil(over) : std::floor(over) + 1;
    }
    return 0;
}

void obj_control::on_create() {
    persistent = true;
    rt::AdsService& ads = engine().ads();
    Globals& g = globals(engine());
    ads.init(engine().setting(settings::kInterstitialId, settings::kDefaultInterstitialId));
    g.bannerId = engine().setting(settings::kBannerId, settings::kDefaultBannerId);
    ads.load_interstitial();
    g.interLoading = 1;

    reset_progress();
    engine().score = kStartingScore;
}

void obj_control::reset_progress() {
    static_cast<Progress&>(*this) = Progress{};
    kils = 0;
}

void obj_control::on_game_start() {
    set_alarm(0, kSaveLoadDelay);
}

void obj_control::on_alarm(int index) {
    if (index == 0) load_game(engine(), *this);
}

void obj_control::on_step() {
    rt::Engine& e = engine();
    // Keep an interstitial loaded, on the phone systems only.
    if (e.os_type() == rt::OsType::android || e.os_type() == rt::OsType::ios) {
        Globals& g = globals(e);
        if (e.ads().interstitial_status() != rt::kInterstitialReady && g.interLoading == 0) {
            e.ads().load_interstitial();
            g.interLoading = 1;
        }
    }
    // Level-up: a level-up clears expr, so at most one level per step.
    for (const LevelBand& band : kLevelBands) {
        if (level > band.above && level < band.below && expr >= band.need) {
            level += 1;
            e.play_sound("snd_aword");
            expr = 0;
        }
    }
    // A stage outside the tiers keeps the tier it had.
    if (std::optional<int> tier = stages::tier(stage)) stage_disp = *tier;
    kils_disp = kils / stage_disp;
    procentaj = kFullMarksKills - kils_disp;
    if (int frame = rating_for(procentaj); frame >= 0) procentaj_disp = frame;
}

void obj_control::on_async(const rt::AsyncEvent& event) {
    const auto* type = std::get_if<std::string>(&event.get("type"));
    if (!type) return;
    const auto* loaded = std::get_if<double>(&event.get("loaded"));
    bool ok = loaded && *loaded != 0;
    if (*type == rt::ads_event::kBannerLoaded) {
        if (ok) engine().ads().move_banner(0, 0);
    } else if (*type == rt::ads_event::kInterstitialLoaded) {
        globals(engine()).interLoading = 0;
    }
}

obj_control& control(rt::Engine& e) {
    obj_control* c = e.first<obj_control>();
    if (!c) throw std::logic_error("obj_control does not exist");
    return *c;
}

} // namespace game
