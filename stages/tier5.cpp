// The layout of tier 5, stages 21 to 25.

#include "stages/catalogue.hpp"
#include "stages/layout.hpp"

namespace stages {

// Six additions bring the formations from twenty-five to thirty-one; no replacements are passed,
// so the twins widened in growing_layout_108 carry over.
const Layout& growing_layout_136() {
    // Moments run 0 to 135, and 135, the end, holds no formation here.
    static const Layout layout = growing_layout_108().grown("growing_layout_136", 136,
                                                            {{109, twin_vee3_x80_x380},
                                                             {113, twin_vee3_x80_x380},
                                                             {118, vee3_x80},
                                                             {121, vee3_x380},
                                                             {124, vee3_x80},
                                                             {130, twin_vee3_x80_x380}});
    return layout;
}

} // namespace stages
