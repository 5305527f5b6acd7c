// The layout of tier 6, stages 26 to 30: the old end moment 135 holds a twin.

#include "stages/catalogue.hpp"
#include "stages/layout.hpp"

namespace stages {

// Seven additions bring the formations to thirty-eight, the number a plan without a default kinds
// string has to cover.
const Layout& growing_layout_162() {
    // The first addition sits on 135, where growing_layout_136 ends; with 162 moments the end
    // moves to 161, just past the formation at 160.
    static const Layout layout = growing_layout_136().grown("growing_layout_162", 162,
                                                            {{135, twin_vee3_x80_x380},
                                                             {140, twin_vee3_x80_x380},
                                                             {145, vee3_x80},
                                                             {148, vee3_x340},
                                                             {151, vee3_x80},
                                                             {156, vee5_x320},
                                                             {160, vee5_x120}});
    return layout;
}

} // namespace stages
