#include "engine/scene/behaviour.h"

namespace hx {

/// Marks the root of an actor's template.
class ActorRenderManager final : public Behaviour {};

REGISTER_COMPONENT(ActorRenderManager);

}  // namespace hx
