/*
 * Keeps one table row per enemy kind and answers the edge, short-name and code queries from it.
 * Lookup by kind indexes the table directly, so a compile-time check ties the row order to the
 * enum; lookup by code scans the rows.
 */
#include "stages/kind.hpp"

#include <array>

namespace stages {

namespace {

struct KindInfo {
    Kind kind;
    std::string_view short_name;
    Edge edge;
    char code; // in a kinds string; 0 for the kinds that no formation holds
};

constexpr std::array<KindInfo, 14> kScheduleKinds{{
    {Kind::e1, "e1", Edge::top, '1'},
    {Kind::e1p, "e1p", Edge::bottom, 0},
    {Kind::e2, "e2", Edge::top, '2'},
    {Kind::e3, "e3", Edge::top, '3'},
    {Kind::e3p, "e3p", Edge::bottom, 0},
    {Kind::e4, "e4", Edge::bottom, 0},
    {Kind::e5, "e5", Edge::top, '5'},
    {Kind::e5p, "e5p", Edge::bottom, 0},
    {Kind::e6, "e6", Edge::top, '6'},
    {Kind::e6p, "e6p", Edge::bottom, 0},
    {Kind::e7, "e7", Edge::top, '7'},
    {Kind::e8, "e8", Edge::top, '8'},
    {Kind::e8p, "e8p", Edge::bottom, 0},
    {Kind::boss, "boss", Edge::top, 'B'},
}};

constexpr bool rows_in_kind_order() {
    for (std::size_t i = 0; i < kScheduleKinds.size(); ++i)
        if (static_cast<std::size_t>(kScheduleKinds[i].kind) != i) return false;
    return true;
}
// info() uses the enum value as an index, so a row out of place would return another kind's data;
// this stops the build instead.
static_assert(rows_in_kind_order());

const KindInfo& info(Kind kind) {
    return kScheduleKinds[static_cast<std::size_t>(kind)];
}

} // namespace

Edge entry_edge(Kind kind) {
    return info(kind).edge;
}

std::string_view short_name(Kind kind) {
    return info(kind).short_name;
}

std::optional<Kind> kind_from_code(char code) {
    // The zero test keeps a null character from matching the first row without a code, e1p.
    for (const KindInfo& k : kScheduleKinds)
        if (code != 0 && k.code == code) return k.kind;
    return std::nullopt;
}

} // namespace stages
