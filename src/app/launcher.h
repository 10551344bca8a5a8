#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Camera;

/// Brings up the game's services in order, and then shows the login panel. A step that throws ends the start-up there,
/// with the reason in the log.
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

private:
    Task<> StartUp();
    Task<> ShowFirstScreen();
    void OnSceneLoaded();

    bool _isStarted = false;
};

}  // namespace hx
