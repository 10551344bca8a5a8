#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Camera;

/// Brings up the game's services in order, and then shows the login panel. A step that throws ends the game there: the
/// player is shown the reason, and the program exits with a failure. Once started, it tells the player when saves
/// begin to fail and when they work again.
class Launcher final : public Behaviour {
public:
    /// Clears what an earlier run in this process left behind. Called before the boot scene loads.
    static void RunOnStart();

    void Describe(Fields& fields) override;

    /// Whether every step has run.
    bool IsStarted() const { return _isStarted; }

    /// Shows the background until the first scene brings its own.
    Ref<Camera> tempCamera;
    /// A scene to enter in place of the login panel.
    std::string firstScene;

protected:
    void Awake() override;
    void Start() override { StartUp(); }
    /// Tells the player how saving goes, when that changed.
    void Update() override;

private:
    Task<> StartUp();
    Task<> StartServices();
    Task<> ShowFirstScreen();
    void OnSceneLoaded();

    bool _isStarted = false;
};

}  // namespace hx
