/*
 * Rolls a pick chain to a kind; the constructor guarantees a fallback whenever the last die can
 * miss.
 */
#include "stages/pick_chain.hpp"

namespace stages {

Kind PickChain::roll(Spawner& dice) const {
    for (const ChainTest& test : tests())
        if (test.die == 1 || dice.one_in(test.die)) return test.kind;
    return *fallback_;
}

} // namespace stages
