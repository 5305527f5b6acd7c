#pragma once
// What a schedule sets on its layout, written as the stage tables read: the
// shape (where the layout leaves it open) and kinds string of each formation,
// a default chain and the moments that run other chains, and the singles.
// moments() expands the plan and refuses one that does not fit its layout.

#include "stages/kind.hpp"
#include "stages/layout.hpp"
#include "stages/moment.hpp"

#include <string_view>
#include <vector>

namespace stages {

// Moments from first to last inclusive; a single moment when built from one number.
struct MomentSpan {
    int first;
    int last;

    MomentSpan(int moment) : first(moment), last(moment) {}
    MomentSpan(int from, int to) : first(from), last(to) {}
    bool contains(int moment) const { return first <= moment && moment <= last; }
};

using MomentSpans = std::vector<MomentSpan>;

class StagePlan {
  public:
    explicit StagePlan(const Layout& layout) : layout_(layout) {}

    // A formation whose shape the stage chooses (open and early layouts).
    StagePlan& formation(int moment, const Shape& shape, std::string_view kinds);
    // The kinds string of one formation whose shape the layout fixes.
    StagePlan& formation(int moment, std::string_view kinds);
    // The kinds string of every formation not otherwise given one.
    StagePlan& kinds(std::string_view kinds);
    // The kinds string of the formations among these moments.
    StagePlan& kinds(std::string_view kinds, MomentSpans spans);
    // The default chain, which every pick moment not named elsewhere runs.
    StagePlan& picks(const PickChain& chain);
    // The chain of the pick moments among these moments.
    StagePlan& picks(const PickChain& chain, MomentSpans spans);
    StagePlan& single(int moment, Kind kind, Edge edge);
    // A pick moment where the layout has a formation.
    StagePlan& pick_instead_of_formation(int moment);

    std::vector<Moment> moments(Banner closing = Banner::complete) const;

  private:
    class Expansion;

    struct Formation {
        int moment;
        const Shape* shape;
        std::string_view kinds;
    };
    struct KindsPhase {
        std::string_view kinds;
        MomentSpans spans;
    };
    struct ChainPhase {
        const PickChain* chain;
        MomentSpans spans;
    };
    struct Single {
        int moment;
        Kind kind;
        Edge edge;
    };

    Layout layout_;
    std::vector<Formation> formations_;
    std::optional<std::string_view> default_kinds_;
    std::vector<KindsPhase> kinds_phases_;
    const PickChain* default_chain_ = nullptr;
    std::vector<ChainPhase> chain_phases_;
    std::vector<Single> singles_;
    std::vector<int> picks_instead_;
};

} // namespace stages
