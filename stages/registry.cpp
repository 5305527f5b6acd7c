/*
 * Collects schedules as the registering objects are constructed and builds them all on the first
 * query. StageSchedule and TrialSchedule append an entry with a build function; the first
 * find_schedule or all_schedules call sorts the entries, builds each one and keeps the result. An
 * entry added after that is not seen.
 */
#include "stages/registry.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace stages {

namespace {

// The trial schedules are listed in this order, whatever order they register in.
constexpr std::array<std::string_view, 3> kTrialOrder{"tml_proba", "exemplu", "tml_lv_proba"};

struct Entry {
    bool trial;
    std::string name;
    std::optional<int> number;
    std::function<std::vector<Moment>()> build;
};

// A function-local static is created on first use, so objects in other sources can register
// whatever order static initialisation takes.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

// Stages by number, then the trials.
std::size_t rank(const Entry& e) {
    constexpr int kLastNumber = schedule_number(kLastStage);
    if (!e.trial) {
        if (*e.number < schedule_number(1) || *e.number > kLastNumber)
            throw std::logic_error("no stage is numbered as " + e.name);
        return static_cast<std::size_t>(*e.number);
    }
    const auto at = std::find(kTrialOrder.begin(), kTrialOrder.end(), e.name);
    if (at == kTrialOrder.end()) throw std::logic_error("unknown trial schedule " + e.name);
    // Trials rank behind the last stage: tml_proba at kLastNumber + 1, exemplu at kLastNumber + 2.
    return static_cast<std::size_t>(kLastNumber + 1 + (at - kTrialOrder.begin()));
}

std::vector<Schedule> build_all() {
    std::vector<Entry> list = entries();
    std::sort(list.begin(), list.end(),
              [](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
    std::vector<Schedule> schedules;
    for (const Entry& e : list) {
        const bool taken = std::any_of(schedules.begin(), schedules.end(), [&](const Schedule& s) {
            // Numbers are compared only if this entry has one; otherwise two unnumbered trials
            // would clash, as empty optionals are equal.
            return s.name == e.name || (e.number && s.number == e.number);
        });
        if (taken) throw std::logic_error("two schedules register as " + e.name);
        try {
            schedules.push_back({e.name, e.number, e.build()});
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(e.name + ": " + error.what());
        }
    }
    return schedules;
}

// The built vector is const and lives until exit, so the Schedule pointers handed out below stay
// valid.
const std::vector<Schedule>& schedules() {
    static const std::vector<Schedule> built = build_all();
    return built;
}

} // namespace

StageSchedule::StageSchedule(int stage, Plan plan) {
    const int number = schedule_number(stage);
    // Only the function is stored here. The plan runs in build_all, so the layouts and shapes it
    // uses need not be initialised at registration.
    entries().push_back({false, "tml_lv" + std::to_string(stage), number,
                         [=] { return plan().moments(closing_banner(number)); }});
}

TrialSchedule::TrialSchedule(std::string name, std::optional<int> number, Moments moments) {
    entries().push_back({true, std::move(name), number, moments});
}

const Schedule* find_schedule(int number) {
    for (const Schedule& s : schedules())
        if (s.number == number) return &s;
    return nullptr;
}

std::vector<const Schedule*> all_schedules() {
    std::vector<const Schedule*> list;
    for (const Schedule& s : schedules())
        list.push_back(&s);
    return list;
}

} // namespace stages
