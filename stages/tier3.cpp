// The layout of tier 3, stages 11 to 15; the training loop runs its first 84 moments.

#include "stages/catalogue.hpp"
#include "stages/layout.hpp"

namespace stages {

// Built on growing_layout_59: its fourteen formations stay where they are and seven more, from 63
// to 84, follow them.
const Layout& growing_layout_88() {
    // The static is built once, on the first call, so growing_layout_59() is ready whatever order
    // the files initialise in.
    static const Layout layout = growing_layout_59().grown("growing_layout_88", 88,
                                                           {{63, vee5_x100},
                                                            {67, vee5_x320},
                                                            {70, vee3_x80},
                                                            {73, vee3_x380},
                                                            {76, vee3_x80},
                                                            {79, vee3_x380},
                                                            {84, twin_vee3_x80_x380}});
    return layout;
}

} // namespace stages
