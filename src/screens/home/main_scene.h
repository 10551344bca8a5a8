#pragma once

#include "app/scenes/scene_base.h"

namespace hx {

class UIPanel;

/// The controller of the home scene, which only opens the home screen.
class MainScene final : public SceneBase {
private:
    Task<> OnStart() override;
    Task<> LoadSceneUI();
    static void LoadSceneEnd();

    Ref<UIPanel> _panel;
};

}  // namespace hx
