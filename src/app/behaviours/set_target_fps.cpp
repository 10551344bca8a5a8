/*
 * Hands `targetFPS` to the platform in `Start` alone, so changing the field later does nothing
 * here.
 */
#include "app/behaviours/set_target_fps.h"

#include "engine/platform/platform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"

namespace hx {

REGISTER_COMPONENT(SetTargetFPS);

void SetTargetFPS::Start() { Engine::Current().GetPlatform().SetTargetFrameRate(targetFPS); }

}  // namespace hx
