#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

/// Two shutters that meet in the middle of the screen. From their closing to their opening, the lineup takes no drags.
class CutSceneView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Common/CutScene.prefab";

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Progress; }

    float showDuration = 0.8f;
    float hideDuration = 0.8f;

protected:
    Task<> DoShow() override;
    Task<> DoHide() override;

private:
    /// Each cover grows or shrinks to this fraction of the screen's height.
    void MoveCovers(float reach, float seconds) const;

    /// The upper one, then the lower.
    Ref<RectTransform> _cover1;
    Ref<RectTransform> _cover2;
};

}  // namespace hx
