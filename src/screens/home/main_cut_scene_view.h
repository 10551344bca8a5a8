#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

class SkeletonGraphic;
class Timeline;

/// The band sets out: a short scene that covers the loading of the battle, and leaves behind the shutters.
class MainCutSceneView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Mall/MainCutScene.prefab";

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Progress; }
    int dialogType() const override { return DIALOGUE_SCENE; }

protected:
    Task<> DoInit() override;
    void OnShowStart() override;
    Task<> DoShow() override;
    Task<> DoHide() override { return {}; }

private:
    static constexpr int DIALOGUE_SCENE = 2;

    /// A task rather than a routine: it opens the shutters again after this view is gone.
    Task<> PlayVm();

    Ref<UIDialogue> dialogue;
    /// The hero.
    Ref<SkeletonGraphic> yang;
    Ref<Timeline> _people;
};

}  // namespace hx
