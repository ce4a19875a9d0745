/*
 * Forwards both kinds of draw unchanged to the engine's generator, one call for each draw
 * requested.
 */
#include "procgen/poolers/engine_random_draws.h"

#include "platform/core/random.h"

namespace Halbrook::ProcGen::Poolers {

float EngineRandomDraws::Range(float a, float b) {
    return random.Range(a, b);
}

int EngineRandomDraws::Range(int a, int b) {
    return random.Range(a, b);
}

}  // namespace Halbrook::ProcGen::Poolers
