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

enum class Slot { pick, formation, single, end };

} // namespace

StagePlan& StagePlan::formation(int moment, const Shape& shape, std::string_view kinds) {
    formations_.push_back({moment, &shape, kinds});
    return *this;
}

StagePlan& StagePlan::formation(int moment, std::string_view kinds) {
    formations_.push_back({moment, nullptr, kinds});
    return *this;
}

StagePlan& StagePlan::kinds(std::string_view kinds) {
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

std::vector<Moment> StagePlan::moments(Banner closing) const {
    const int count = layout_.moment_count();
    auto fail = [&](int moment, const std::string& what) {
        throw std::invalid_argument(layout_.name() + ", moment " + std::to_string(moment) + ": " +
                                    what);
    };

    std::vector<Slot> slots(static_cast<std::size_t>(count), Slot::pick);
    std::vector<const Shape*> shapes(slots.size(), nullptr);
    auto slot = [&](int moment) -> Slot& { return slots[static_cast<std::size_t>(moment)]; };
    if (const auto end = layout_.end_moment()) slot(*end) = Slot::end;
    for (const LayoutFormation& f : layout_.formations()) {
        slot(f.moment) = Slot::formation;
        shapes[static_cast<std::size_t>(f.moment)] = f.shape;
    }
    for (int m : picks_instead_) {
        if (m < 0 || m >= count || slot(m) != Slot::formation) fail(m, "no formation to replace");
        slot(m) = Slot::pick;
    }

    std::vector<std::string_view> kinds(slots.size());
    for (const Formation& f : formations_) {
        if (f.moment < 0 || f.moment >= count || slot(f.moment) == Slot::end)
            fail(f.moment, "no formation can stand here");
        const auto i = static_cast<std::size_t>(f.moment);
        if (layout_.is_open()) {
            if (slot(f.moment) == Slot::formation) fail(f.moment, "two formations");
            if (!f.shape) fail(f.moment, "the formation needs a shape");
            slot(f.moment) = Slot::formation;
        } else {
            if (slot(f.moment) != Slot::formation)
                fail(f.moment, "the layout has no formation here");
            if (!kinds[i].empty()) fail(f.moment, "two kinds strings");
            if (f.shape && shapes[i]) fail(f.moment, "the layout fixes the shape");
        }
        if (f.shape) shapes[i] = f.shape;
        kinds[i] = f.kinds;
    }
    for (const Single& s : singles_) {
        if (s.moment < 0 || s.moment >= count || slot(s.moment) != Slot::pick)
            fail(s.moment, "a single stands only where a pick could");
        slot(s.moment) = Slot::single;
    }

    for (const KindsPhase& phase : kinds_phases_) {
        bool used = false;
        for (int m = 0; m < count; ++m) {
            if (slot(m) != Slot::formation || !covers(phase.spans, m)) continue;
            const auto i = static_cast<std::size_t>(m);
            if (!kinds[i].empty()) fail(m, "two kinds strings");
            kinds[i] = phase.kinds;
            used = true;
        }
        if (!used)
            fail(phase.spans.empty() ? 0 : phase.spans.front().first, "kinds for no formation");
    }
    std::vector<const PickChain*> chains(slots.size(), default_chain_);
    std::vector<bool> phased(slots.size(), false);
    for (const ChainPhase& phase : chain_phases_) {
        bool used = false;
        for (int m = 0; m < count; ++m) {
            if (slot(m) != Slot::pick || !covers(phase.spans, m)) continue;
            const auto i = static_cast<std::size_t>(m);
            if (phased[i]) fail(m, "two chains");
            chains[i] = phase.chain;
            phased[i] = true;
            used = true;
        }
        if (!used) fail(phase.spans.empty() ? 0 : phase.spans.front().first, "a chain for no pick");
    }

    std::vector<Moment> moments;
    moments.reserve(slots.size());
    for (int m = 0; m < count; ++m) {
        const auto i = static_cast<std::size_t>(m);
        switch (slot(m)) {
        case Slot::pick:
            if (!chains[i]) fail(m, "no chain for this pick");
            moments.push_back(PickMoment{chains[i]});
            break;
        case Slot::single: {
            const auto s = std::find_if(singles_.begin(), singles_.end(),
                                        [&](const Single& x) { return x.moment == m; });
            moments.push_back(SingleSpawnMoment{s->kind, s->edge});
            break;
        }
        case Slot::end:
            moments.push_back(EndMoment{closing});
            break;
        case Slot::formation: {
            const Shape* shape = shapes[i];
            const std::string_view code = kinds[i].empty() ? default_kinds_.value_or("") : kinds[i];
            if (!shape) fail(m, "the formation has no shape");
            if (code.size() != 1 && code.size() != shape->size())
                fail(m, "the kinds string does not fit " + std::string(shape->name()));
            FormationMoment formation{shape, {}};
            for (std::size_t k = 0; k < shape->size(); ++k) {
                const auto kind = kind_from_code(code[code.size() == 1 ? 0 : k]);
                if (!kind) fail(m, "bad kinds string '" + std::string(code) + "'");
                formation.kinds.push_back(*kind);
            }
            moments.push_back(std::move(formation));
            break;
        }
        }
    }
    return moments;
}

} // namespace stages
