// Prints every schedule expanded, one line per moment; with --shapes the
// formation shapes, with --chains the pick chains. Its output is kept as a
// golden copy under tests/golden/, so a change to any schedule shows up there.

#include "stages/catalogue.hpp"
#include "stages/kind.hpp"
#include "stages/moment.hpp"
#include "stages/schedule.hpp"

#include <cstdio>
#include <iostream>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

using namespace stages;

// Writes the stage data to standard output as plain text, one record per line, in catalogue order.
// The option given to main picks one of three printers. For schedules, print_schedules starts each
// line with the schedule's name and the moment's index, print_moment adds the part that depends on
// the moment's type, and the caller ends the line.
std::string_view banner_name(Banner banner) {
    switch (banner) {
    case Banner::stages2:
        return "obj_stages2";
    case Banner::complete:
        return "obj_complete";
    case Banner::complit_fin:
        return "obj_complit_fin";
    }
    // Reached when the value matches no case above, so the caller still gets a printable string.
    return "?";
}

void print_moment(const Moment& moment) {
    std::visit(
        [](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            // The branches must be chosen at compile time: the lambda is instantiated for each
            // moment type, and a plain if would need every type to have shape, chain and edge.
            if constexpr (std::is_same_v<M, FormationMoment>) {
                std::cout << "formation " << m.shape->name();
                for (Kind kind : m.kinds)
                    std::cout << ' ' << short_name(kind);
            } else if constexpr (std::is_same_v<M, PickMoment>) {
                std::cout << "pick " << m.chain->id();
            } else if constexpr (std::is_same_v<M, SingleSpawnMoment>) {
                std::cout << "single " << short_name(m.kind) << ' '
                          << (m.edge == Edge::top ? "top" : "bottom");
            } else {
                // Takes whichever types the tests above leave over, so a new moment type without a
                // suitable second member stops the build here.
                std::cout << "end " << banner_name(m.second);
            }
        },
        moment);
}

void print_schedules() {
    // The index restarts at 0 for each schedule, so inserting a moment also changes the lines of
    // those after it.
    for (const Schedule* s : all_schedules())
        for (std::size_t i = 0; i < s->moments.size(); ++i) {
            std::cout << s->name << ' ' << i << ' ';
            print_moment(s->moments[i]);
            std::cout << '\n';
        }
}

void print_shapes() {
    for (const Shape* shape : shape_catalogue) {
        std::cout << shape->name();
        for (Point p : shape->points())
            std::cout << ' ' << p.x << ',' << p.y;
        std::cout << '\n';
    }
}

void print_chains() {
    for (const PickChain* chain : chain_catalogue) {
        std::cout << chain->id();
        for (const ChainTest& test : chain->tests())
            std::cout << ' ' << test.die << ' ' << short_name(test.kind);
        // The fallback is optional; a chain without one ends after its last test.
        if (const auto fallback = chain->fallback()) std::cout << " else " << short_name(*fallback);
        std::cout << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (argc > 2 || (argc == 2 && option != "--shapes" && option != "--chains")) {
        std::cerr << "usage: schedule_dump [--shapes | --chains]\n";
        return 2;
    }
    if (option == "--shapes")
        print_shapes();
    else if (option == "--chains")
        print_chains();
    else
        print_schedules();
    // A write error the stream has recorded by now gives status 1, distinct from 2 for a bad
    // command line.
    return std::cout.good() ? 0 : 1;
}
