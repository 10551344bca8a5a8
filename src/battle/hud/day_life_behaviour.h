#pragma once

#include "ui/framework/ui_panel.h"

namespace hx {

/// The night overlay of the battle, with one or two clear circles. Its data is the world position, a Vec3, on which
/// the first circle is centred.
class DayLifeBehaviour final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/NightMask.prefab";

    bool isStack() const override { return false; }

    void RefreshFocus();
    void SetCircleCenter1With3DPosition(Vec3 position);
    /// One-second fades, to night and to day.
    void PlayFadeIn();
    void PlayFadeOut();
};

}  // namespace hx
