#pragma once

#include <string_view>

#include "battle/data/battle_hud.h"
#include "engine/assets/asset.h"
#include "engine/ecs/world_ref.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class BattleMain;
class Button;
class HpWarningBehaviour;
class Prefab;

/// The screen that is open during a fight: the HUD's body, the HP bars and the pause button.
class BattleInfoView final : public UIPanel, public BattleHud {
public:
    static constexpr std::string_view LOCATION = BattleHud::LOCATION;

    void Describe(Fields& fields) override;

    void HidePauseButton();

    /// The world of the fight that the HUD shows. The view takes the battle's world as it sets the HUD up, links itself
    /// into it as the fight's `BattleHud` until it closes, and hands it to the parts that it builds; what is placed in
    /// the HUD later finds it here. Throws before the setup.
    World& GetWorld() const { return *_world; }

    void PlayTreasureBoxAnimation() override;
    bool HasExpAnimationToPlay() const override;
    void CloseBag() override;
    void PlayToNight() override;
    Ref<Transform> UnitPosHintParent() const override;

    Ref<BattleMain> battleMain;

protected:
    void OnInitStart() override;
    void OnShowStart() override;
    void OnShowDone() override;
    void OnHideStart() override;
    void OnCleanUp() override;

private:
    bool CanPause() const;
    Task<> OnClickPause();
    void OnSuspendCallback(int op);
    void OnHideBattleUI();

    Ref<Button> btnPause;
    Ref<Transform> hpBarViewParent;
    AssetPtr<Prefab> hpBarViewTemplate;
    Ref<Transform> battleMainParent;
    AssetPtr<Prefab> battleMainTemplate;
    Ref<HpWarningBehaviour> hpWarning;
    WorldRef _world;

    bool _isOpeningPause = false;
};

}  // namespace hx
