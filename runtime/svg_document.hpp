#pragma once
// Whether a picture file's text is a whole SVG document: one svg root element
// with every element, comment and tag in it closed. A picture cut off
// half-way (a copy or a download that stopped) is otherwise drawn in part by
// a lenient reader, with no word of what is missing.

#include <string_view>

namespace rt {

bool is_whole_svg(std::string_view text);

} // namespace rt
