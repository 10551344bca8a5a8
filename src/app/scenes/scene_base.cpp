/*
 * Awaits `OnStart` and, when it throws a standard exception, stops the engine with the reason in
 * the message.
 */
#include "app/scenes/scene_base.h"

#include "engine/core/format.h"
#include "engine/scene/engine.h"

namespace hx {

Task<> SceneBase::StartScene() {
    try {
        co_await OnStart();
    } catch (const std::exception& error) {
        Engine::Current().Stop(Format("The game cannot go on, as a screen failed to load. {0}", error.what()));
    }
}

}  // namespace hx
