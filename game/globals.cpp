/*
 * Reaches the game's Globals through the engine it is given.
 */
#include "game/globals.hpp"

#include "runtime/engine.hpp"

namespace game {

Globals& globals(rt::Engine& e) {
    return e.globals<Globals>();
}

} // namespace game
