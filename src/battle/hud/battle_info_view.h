#pragma once

#include <string_view>

#include "ui/framework/ui_panel.h"

namespace hx {

class BattleMain;

/// The screen that is open during a fight: the HUD's body, the HP bars and the pause button.
class BattleInfoView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/BattleInfo.prefab";

    Ref<BattleMain> battleMain;
};

}  // namespace hx
