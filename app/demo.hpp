#pragma once
// A room for looking at the desktop platform and measuring it (--demo): about
// a hundred sprites drifting over a banner with a label and a filling bar,
// with the pointer and keys in text; a press plays the sounds in turn.

#include "runtime/engine.hpp"

#include <string>
#include <vector>

namespace demo {

void install(rt::Engine& e, std::vector<std::string> sounds);

} // namespace demo
