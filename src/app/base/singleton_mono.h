#pragma once

#include "engine/core/text_utils.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace hx {

/// Gives a component one instance: the one in the loaded scenes, or else a new one on an object named after its class.
/// A new one dies with the active scene, so a service that must last belongs in the boot scene.
template <class T>
class SingletonMono : public Behaviour {
public:
    static T& Instance() {
        if (!instance) {
            instance = SceneManager::Instance().FindComponent<T>();
            if (!instance) instance = GameObject::Create(TypeName(typeid(T)))->template AddComponent<T>();
            IsShuttingDown = Engine::Current().IsQuitting();
        }
        return *instance;
    }

    /// Set when the application quits. Code that runs during teardown tests it, so as not to make a new instance.
    static inline bool IsShuttingDown = false;

    /// A hook for a service to go back to its first state. No service has one yet, and nothing calls it.
    virtual void OnReset() {}

protected:
    void OnApplicationQuit() override { IsShuttingDown = true; }

private:
    static inline Ref<T> instance;
};

}  // namespace hx
