/*
 * Turns a stage's plan into its list of moments. The chained StagePlan calls only record what they
 * are given; moments() then runs an Expansion, which gives each moment a slot (pick, formation,
 * single or end), fills in shapes, kinds and chains, and converts the slots in order.
 * Contradictions and gaps found on the way throw std::invalid_argument naming the layout and the
 * moment.
 */
#include "stages/stage_plan.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace stages {

namespace {

bool covers(const MomentSpans& spans, int moment) {
    return std::any_of(spans.begin(), spans.end(),
                       [&](const MomentSpan& s) { return s.contains(moment); });
}

} // namespace

StagePlan& StagePlan::formation(int moment, const Shape& shape, std::string_view kinds) {
    // The shape is kept by address and the built moments point to it too, so it must outlive them.
    formations_.push_back({moment, &shape, kinds});
    return *this;
}

StagePlan& StagePlan::formation(int moment, std::string_view kinds) {
    formations_.push_back({moment, nullptr, kinds});
    return *this;
}

StagePlan& StagePlan::kinds(std::string_view kinds) {
    // A second call replaces the default, whereas the overload with spans adds a phase. A phase
    // wins over the default at the moments it covers.
    default_kinds_ = kinds;
    return *this;
}

StagePlan& StagePlan::kinds(std::string_view kinds, MomentSpans spans) {
    kinds_phases_.push_back({kinds, std::move(spans)});
    return *this;
}

StagePlan& StagePlan::picks(const PickChain& chain) {
    default_chain_ = &chain;
    return *this;
}

StagePlan& StagePlan::picks(const PickChain& chain, MomentSpans spans) {
    chain_phases_.push_back({&chain, std::move(spans)});
    return *this;
}

StagePlan& StagePlan::single(int moment, Kind kind, Edge edge) {
    singles_.push_back({moment, kind, edge});
    return *this;
}

StagePlan& StagePlan::pick_instead_of_formation(int moment) {
    picks_instead_.push_back(moment);
    return *this;
}

// The plan laid over its layout, one entry per moment, filled step by step.
class StagePlan::Expansion {
  public:
    explicit Expansion(const StagePlan& plan)
        : plan_(plan), layout_(plan.layout_), count_(layout_.moment_count()),
          slots_(static_cast<std::size_t>(count_), Slot::pick), shapes_(slots_.size()),
          kinds_(slots_.size()), chains_(slots_.size()), kinds_given_(slots_.size()),
          chain_given_(slots_.size()) {}

    std::vector<Moment> moments(Banner closing) {
        // The order matters, as each step relies on the slots set before it: singles may only take
        // picks that the formations left, and the phases need the final slots to know which
        // moments they apply to.
        place_layout();
        place_formations();
        place_singles();
        for (const KindsPhase& phase : plan_.kinds_phases_)
            apply(phase.spans, Slot::formation, kinds_, kinds_given_, phase.kinds, "kinds");
        for (const ChainPhase& phase : plan_.chain_phases_)
            apply(phase.spans, Slot::pick, chains_, chain_given_, phase.chain, "a chain");
        std::vector<Moment> moments;
        for (int m = 0; m < count_; ++m)
            moments.push_back(moment(m, closing));
        return moments;
    }

  private:
    enum class Slot { pick, formation, single, end };

    [[noreturn]] void fail(int moment, const std::string& what) const {
        throw std::invalid_argument(layout_.name() + ", moment " + std::to_string(moment) + ": " +
                                    what);
    }

    static std::size_t at(int moment) { return static_cast<std::size_t>(moment); }
    bool in_range(int moment) const { return moment >= 0 && moment < count_; }
    Slot& slot(int moment) { return slots_[at(moment)]; }

    void place_layout() {
        if (const auto end = layout_.end_moment()) slot(*end) = Slot::end;
        for (const LayoutFormation& f : layout_.formations()) {
            slot(f.moment) = Slot::formation;
            shapes_[at(f.moment)] = f.shape;
        }
        // Listing a moment twice fails, because the first pass has already made it a pick. An open
        // layout fixes no formations, so there is nothing in it to replace.
        for (int m : plan_.picks_instead_) {
            if (!in_range(m) || slot(m) != Slot::formation) fail(m, "no formation to replace");
            slot(m) = Slot::pick;
        }
    }

    void place_formations() {
        for (const Formation& f : plan_.formations_) {
            if (!in_range(f.moment) || slot(f.moment) == Slot::end)
                fail(f.moment, "no formation can stand here");
            // In an open layout the plan's formation claims the slot itself. A fixed layout has
            // claimed it already, and the plan adds the kinds and, where the layout leaves it out,
            // the shape.
            if (layout_.is_open()) {
                if (slot(f.moment) == Slot::formation) fail(f.moment, "two formations");
                if (!f.shape) fail(f.moment, "the formation needs a shape");
                slot(f.moment) = Slot::formation;
            } else {
                if (slot(f.moment) != Slot::formation) fail(f.moment, "no formation in the layout");
                // The slot is a formation from the start here, so only this flag can reveal a
                // second entry for the moment.
                if (kinds_given_[at(f.moment)]) fail(f.moment, "two kinds strings");
                if (f.shape && shapes_[at(f.moment)]) fail(f.moment, "the layout fixes the shape");
            }
            if (f.shape) shapes_[at(f.moment)] = f.shape;
            kinds_[at(f.moment)] = f.kinds;
            // This also makes a kinds phase that covers the moment fail, as its kinds would be
            // given twice.
            kinds_given_[at(f.moment)] = true;
        }
    }

    void place_singles() {
        for (const Single& s : plan_.singles_) {
            if (!in_range(s.moment) || slot(s.moment) != Slot::pick)
                fail(s.moment, "a single stands only where a pick could");
            slot(s.moment) = Slot::single;
        }
    }

    // Gives a phase's value to every moment of the wanted slot within its spans.
    template <class Value>
    void apply(const MomentSpans& spans, Slot wanted, std::vector<Value>& values,
               std::vector<bool>& given, Value value, const std::string& what) {
        bool used = false;
        for (int m = 0; m < count_; ++m) {
            // Moments of another slot are passed over, so spans need not be cut around them: a
            // chain phase covering 4, 5 and 6 with a formation at 5 sets 4 and 6.
            if (slot(m) != wanted || !covers(spans, m)) continue;
            if (given[at(m)]) fail(m, "two phases give " + what);
            values[at(m)] = value;
            given[at(m)] = true;
            used = true;
        }
        // An empty span list has no first moment to name, so the message uses 0.
        if (!used) fail(spans.empty() ? 0 : spans.front().first, what + " for no moment");
    }

    Moment moment(int m, Banner closing) {
        switch (slot(m)) {
        case Slot::pick: {
            // The default is needed only for picks that no phase covers; a plan whose phases reach
            // every pick can do without it.
            const PickChain* chain = chain_given_[at(m)] ? chains_[at(m)] : plan_.default_chain_;
            if (!chain) fail(m, "no chain for this pick");
            return PickMoment{chain};
        }
        case Slot::single: {
            const auto s = std::find_if(plan_.singles_.begin(), plan_.singles_.end(),
                                        [&](const Single& x) { return x.moment == m; });
            return SingleSpawnMoment{s->kind, s->edge};
        }
        case Slot::end:
            return EndMoment{closing};
        case Slot::formation:
            break;
        }
        return formation(m);
    }

    FormationMoment formation(int m) {
        const Shape* shape = shapes_[at(m)];
        const std::string_view code =
            kinds_given_[at(m)] ? kinds_[at(m)] : plan_.default_kinds_.value_or("");
        if (!shape) fail(m, "the formation has no shape");
        if (code.size() != 1 && code.size() != shape->size())
            fail(m, "the kinds string does not fit " + std::string(shape->name()));
        FormationMoment formation{shape, {}};
        for (std::size_t i = 0; i < shape->size(); ++i) {
            // A one-character string gives every member that kind, while "12121" on a five-point
            // shape gives e1, e2, e1, e2, e1.
            const auto kind = kind_from_code(code[code.size() == 1 ? 0 : i]);
            if (!kind) fail(m, "bad kinds string '" + std::string(code) + "'");
            formation.kinds.push_back(*kind);
        }
        return formation;
    }

    // Members initialise in declaration order, which the constructor relies on: count_ reads
    // layout_, and the later vectors take their size from slots_.
    const StagePlan& plan_;
    const Layout& layout_;
    int count_;
    std::vector<Slot> slots_;
    std::vector<const Shape*> shapes_;
    std::vector<std::string_view> kinds_;
    std::vector<const PickChain*> chains_;
    std::vector<bool> kinds_given_;
    std::vector<bool> chain_given_;
};

std::vector<Moment> StagePlan::moments(Banner closing) const {
    // The Expansion refers to this plan only during the call. The returned moments hold pointers
    // to shapes and chains, but none into the plan.
    return Expansion(*this).moments(closing);
}

} // namespace stages
