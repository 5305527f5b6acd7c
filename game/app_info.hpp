#pragma once
// The game's own facts, handed to the engine's platforms at start.

#include "runtime/app_info.hpp"

namespace game {

const rt::AppInfo& app_info();

} // namespace game
