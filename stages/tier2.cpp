// The layouts of tier 2: early_layout for stages 6 to 8 and growing_layout_59,
// the first member of the growing family, for stages 9 and 10.

#include "stages/catalogue.hpp"
#include "stages/layout.hpp"

namespace stages {

const Layout& early_layout() {
    static const Layout layout{
        "early_layout", 59, {0, 3, 8, 13, 18, 21, 25, 33, 37, 41, 47, 52, 54, 56}};
    return layout;
}

const Layout& growing_layout_59() {
    static const Layout layout{"growing_layout_59",
                               59,
                               {{0, vee5_x100},
                                {3, vee5_x320},
                                {8, vee3_x80},
                                {13, vee5_x320},
                                {18, vee3_x80},
                                {21, vee3_x360},
                                {25, vee5_x120},
                                {32, vee5_x320},
                                {36, vee5_x120},
                                {40, vee5_x320},
                                {46, vee3_x380},
                                {51, vee3_x80},
                                {53, vee3_x400},
                                {55, vee3_x80}}};
    return layout;
}

} // namespace stages
