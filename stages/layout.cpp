/*
 * Builds and checks the moment patterns that schedules follow. open, grown and first all end in
 * the private constructor, which sorts the formations by moment and rejects any that are out of
 * range or share a moment. Ending::banners reserves the last moment, so the range left for
 * formations depends on the ending.
 */
#include "stages/layout.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace stages {

namespace {

// True when narrow's points are, in the same order, the first or the second half of wide's, as 4
// points within 8.
bool keeps_as_half(const Shape& wide, const Shape& narrow) {
    const auto w = wide.points();
    const auto n = narrow.points();
    if (w.size() != 2 * n.size()) return false;
    return std::equal(n.begin(), n.end(), w.begin()) ||
           std::equal(n.begin(), n.end(), w.begin() + static_cast<std::ptrdiff_t>(n.size()));
}

} // namespace

Layout::Layout(std::string name, int moments, std::vector<LayoutFormation> formations,
               Ending ending)
    : Layout(std::move(name), moments, std::move(formations), ending, false) {}

Layout::Layout(std::string name, int moments, std::vector<LayoutFormation> formations,
               Ending ending, bool open)
    : name_(std::move(name)), moments_(moments), formations_(std::move(formations)),
      ending_(ending), open_(open) {
    // With banners the last moment is the end, so in a 10-moment layout formations may stand at 0
    // to 8, and without them at 0 to 9. A layout with banners therefore needs at least two
    // moments, one without needs one.
    const int last_creating = ending_ == Ending::banners ? moments_ - 2 : moments_ - 1;
    if (last_creating < 0) throw std::invalid_argument(name_ + ": too few moments");
    std::sort(
        formations_.begin(), formations_.end(),
        [](const LayoutFormation& a, const LayoutFormation& b) { return a.moment < b.moment; });
    // After the sort, formations at the same moment are neighbours, so looking one back finds
    // every duplicate.
    for (std::size_t i = 0; i < formations_.size(); ++i) {
        const int m = formations_[i].moment;
        if (m < 0 || m > last_creating)
            throw std::invalid_argument(name_ + ": no formation can stand at moment " +
                                        std::to_string(m));
        if (i > 0 && formations_[i - 1].moment == m)
            throw std::invalid_argument(name_ + ": two formations at moment " + std::to_string(m));
    }
}

Layout Layout::open(std::string name, int moments, Ending ending) {
    return Layout(std::move(name), moments, {}, ending, true);
}

std::optional<int> Layout::end_moment() const {
    if (ending_ == Ending::none) return std::nullopt;
    return moments_ - 1;
}

const LayoutFormation* Layout::formation_at(int moment) const {
    for (const LayoutFormation& f : formations_)
        if (f.moment == moment) return &f;
    return nullptr;
}

Layout Layout::grown(std::string name, int moments, std::vector<LayoutFormation> added,
                     std::vector<LayoutFormation> widened) const {
    const std::optional<int> old_end = end_moment();
    // A layout cut by first() has no end moment, so it cannot be grown.
    if (open_ || !old_end || moments <= moments_)
        throw std::invalid_argument(name + ": grows only from a shorter layout with an end");
    std::vector<LayoutFormation> formations = formations_;
    for (const LayoutFormation& w : widened) {
        auto kept = std::find_if(formations.begin(), formations.end(),
                                 [&](const LayoutFormation& f) { return f.moment == w.moment; });
        if (kept == formations.end() || !kept->shape || !w.shape ||
            !keeps_as_half(*w.shape, *kept->shape))
            throw std::invalid_argument(name + ": moment " + std::to_string(w.moment) +
                                        " is no formation that this shape widens");
        kept->shape = w.shape;
    }
    for (const LayoutFormation& a : added) {
        // The old end's own moment is allowed: growing from 10 moments, an added formation may
        // stand at 9 or later. The constructor checks the upper limit and duplicates.
        if (a.moment < *old_end || !a.shape)
            throw std::invalid_argument(name +
                                        ": added formations follow the old end with a shape");
        formations.push_back(a);
    }
    return Layout(std::move(name), moments, std::move(formations), Ending::banners, false);
}

Layout Layout::first(int moments) const {
    // Counts the moments before the end, because the cut has no end moment: 10 moments with
    // banners yield at most the first 9.
    const int creating = ending_ == Ending::banners ? moments_ - 1 : moments_;
    if (moments > creating)
        throw std::invalid_argument(name_ + " has fewer moments than " + std::to_string(moments));
    std::vector<LayoutFormation> formations;
    for (const LayoutFormation& f : formations_)
        if (f.moment < moments) formations.push_back(f);
    // Passing open_ on means a cut of an open layout still takes its formations from the stage.
    return Layout(name_ + " (first " + std::to_string(moments) + ")", moments,
                  std::move(formations), Ending::none, open_);
}

Layout bespoke_layout(int moments, Ending ending) {
    return Layout::open("bespoke_layout", moments, ending);
}

} // namespace stages
