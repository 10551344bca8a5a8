#pragma once

#include "engine/core/task.h"
#include "engine/scene/behaviour.h"

namespace hx {

/// The base of a scene's controller, which loads what the scene needs and reports the rest of the loading bar.
class SceneBase : public Behaviour {
public:
    void OnSceneUpdate() { OnUpdate(); }
    void OnSceneFixedUpdate() { OnFixedUpdate(); }

    /// Called by the scene loader just before it unloads the scene.
    virtual void Dispose() {}

protected:
    virtual void OnAwake() {}
    /// Started on the controller's first frame.
    virtual Task<> OnStart() { co_return; }
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnSelfDestroy() {}

private:
    /// A scene that cannot finish loading would leave the loading screen up for good, so its failure stops the game.
    Task<> StartScene();

    void Awake() final { OnAwake(); }
    void Start() final { StartScene(); }
    void Update() final { OnUpdate(); }
    void FixedUpdate() final { OnFixedUpdate(); }
    void OnDestroy() final { OnSelfDestroy(); }
};

}  // namespace hx
