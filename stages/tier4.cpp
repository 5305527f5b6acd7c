// The layout of tier 4, stages 16 to 20: tier 3's layout with five single Vs
// widened into twins and twenty moments added behind its old end.

#include "stages/catalogue.hpp"
#include "stages/layout.hpp"

namespace stages {

const Layout& growing_layout_108() {
    static const Layout layout = growing_layout_88().grown(
        "growing_layout_108", 108,
        {{90, vee5_x100}, {96, twin_vee3_x360_x80}, {101, twin_vee3_x360_x80}, {105, vee3_x80}},
        {{8, twin_vee3_x360_x80},
         {18, twin_vee3_x360_x80},
         {21, twin_vee3_x360_x80},
         {46, twin_vee3_x80_x380},
         {51, twin_vee3_x80_x380}});
    return layout;
}

} // namespace stages
