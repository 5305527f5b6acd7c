#pragma once
// A layout is the pattern of moments a schedule follows: how many there are,
// which create formations (and, in a growing layout, with which shapes), and
// whether the last one closes the stage. Every other moment creates one enemy.

#include "stages/shape.hpp"

#include <optional>
#include <string>
#include <vector>

namespace stages {

enum class Ending { banners, none };

// A formation moment of a layout; without a shape, each stage sets its own.
struct LayoutFormation {
    int moment;
    const Shape* shape = nullptr;

    LayoutFormation(int m) : moment(m) {}
    LayoutFormation(int m, const Shape& s) : moment(m), shape(&s) {}
};

class Layout {
  public:
    // Formation moments fixed by the layout, in any order.
    Layout(std::string name, int moments, std::vector<LayoutFormation> formations,
           Ending ending = Ending::banners);

    // The moments of a schedule that lists its formation moments itself.
    static Layout open(std::string name, int moments, Ending ending);

    const std::string& name() const { return name_; }
    int moment_count() const { return moments_; }
    std::optional<int> end_moment() const;
    // True when each stage lists its own formation moments.
    bool is_open() const { return open_; }
    const std::vector<LayoutFormation>& formations() const { return formations_; }
    const LayoutFormation* formation_at(int moment) const;

    // The next longer member of a growing family: every formation stays at its
    // moment with its shape, except the widened ones, whose new shape keeps the
    // old points as one of its halves; the old end moment becomes a pick moment
    // unless a formation is added there; the added formations follow behind the
    // old end; the new last moment is the end.
    Layout grown(std::string name, int moments, std::vector<LayoutFormation> added,
                 std::vector<LayoutFormation> widened = {}) const;

    // The first moments of this layout, with no end moment.
    Layout first(int moments) const;

  private:
    Layout(std::string name, int moments, std::vector<LayoutFormation> formations, Ending ending,
           bool open);

    std::string name_;
    int moments_;
    std::vector<LayoutFormation> formations_; // by moment
    Ending ending_;
    bool open_;
};

// Each stage of tier 1 and two trial schedules list all their moments.
Layout bespoke_layout(int moments, Ending ending = Ending::banners);

// Stages 6 to 8: formation moments fixed, shapes set by each stage.
const Layout& early_layout();

// The growing family of stages 9 to 30, each member defined in its tier's source.
const Layout& growing_layout_59();
const Layout& growing_layout_88();
const Layout& growing_layout_108();
const Layout& growing_layout_136();
const Layout& growing_layout_162();

} // namespace stages
