#pragma once
// The save file "save.ini": the player's progress, section "save".

#include "runtime/instance.hpp"

namespace game {

// Fills the controller and the score from the file; a missing file or key, or
// a value that is not a finite number in its key's range, takes that key's
// default. A file that is there but cannot be read is reported to the player.
void load_game(rt::Engine& e);
// Writes every key, in order; a failed write keeps the old file and is
// reported to the player.
void save_game(rt::Engine& e);

} // namespace game
