/*
 * Looks up the current engine on each call, so no generator outlives its engine here.
 */
#include "engine/scene/random.h"

#include "engine/scene/engine.h"

namespace hx {

RandomGenerator& Random::Play() { return Engine::Current().PlayRandom(); }

RandomGenerator& Random::Looks() { return Engine::Current().LooksRandom(); }

}  // namespace hx
