#pragma once
// The save file "save.ini": the player's progress and the score, section
// "save".

#include "runtime/instance.hpp"

namespace game {

struct Progress;

// The save file's name in the platform's storage.
inline constexpr const char* kSaveFile = "save.ini";

// Fills `progress` and the score from the file; a missing file or key, or a
// value that is not a finite number in its key's range, takes that key's
// default. A file that is there but cannot be read is reported to the player.
void load_game(rt::Engine& e, Progress& progress);
// Writes every key, in order; a failed write keeps the old file and is
// reported to the player.
void save_game(rt::Engine& e, const Progress& progress);

} // namespace game
