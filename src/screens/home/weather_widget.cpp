/*
 * Shows the current weather as an icon that can open its description during a battle. The sprite
 * is chosen whenever the widget is enabled, while the battle state is tested only at the moment of
 * a click.
 */
#include "screens/home/weather_widget.h"

#include <array>

#include "battle/data/records/battle_phase.h"
#include "battle/hud/battle_main.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "player/me.h"
#include "screens/home/weather_desc_view.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"

namespace hx {
namespace {

/// By WeatherType.
constexpr std::array weatherIcons{
    "Assets/Package/Icon/Weather/weather_sunny.png", "Assets/Package/Icon/Weather/weather_rainy.png",
    "Assets/Package/Icon/Weather/weather_hot.png",   "Assets/Package/Icon/Weather/weather_snowy.png",
    "Assets/Package/Icon/Weather/weather_windy.png",
};

}  // namespace

REGISTER_COMPONENT(WeatherWidget);

void WeatherWidget::Describe(Fields& fields) {
    fields("canClickIcon", canClickIcon)("imageIcon", imageIcon)("buttonIcon", buttonIcon);
}

void WeatherWidget::Awake() {
    // Without the flag the icon is display only, and buttonIcon is not used.
    if (canClickIcon) buttonIcon->onClick.Connect(*this, &WeatherWidget::OnClickIcon);
}

void WeatherWidget::OnEnable() {
    const Me& me = Me::Instance();
    // The enum value is the index into weatherIcons, so the two orders must agree: value 2 takes
    // the third path, weather_hot. A new weather type needs its icon at the matching place.
    imageIcon->SetSprite(UIUtils::GetSprite(At(weatherIcons, static_cast<int>(me.Player->weatherType))));
    // There may be no current stage, in which case the icon stays visible.
    if (const StagePtr stage = me.GetCurStage(); stage && stage->IsTutorialStage()) GetObject().SetActive(false);
}

void WeatherWidget::OnClickIcon() {
    // The description resumes the clock as it closes, which must not happen beneath a level-up.
    const BattlePhase& phase = BattlePhase::Current();
    if (phase.isPlayingBossComing || BattleMain::IsLockUpdateExp) return;
    if (phase.stateType == BattleStateType::Prepare || phase.stateType == BattleStateType::Battling) {
        UIManager::Instance().CreateAndShowPanelAsync<WeatherDescView>();
    }
}

}  // namespace hx
