#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "player/settlement_data.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class BattleStageHud;
class Button;
class DayLifeBehaviour;
class SkeletonGraphic;
class Text;
class TweenAnimation;

/// The result of a journey, won or lost. Its data is a `SettlementData`, which has already been paid out.
class SettlementView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/Settlement/Settlement.prefab";

    using SettlementData = hx::SettlementData;

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }
    /// The day's scene, whose views the way home closes behind the loading screen.
    void SetStage(Ref<BattleStageHud> stage) { _stage = std::move(stage); }

protected:
    void OnSetData() override;
    void OnInitStart() override;
    void OnShowStart() override;
    Task<> DoShow() override;
    Task<> DoHide() override;
    void OnHideDone() override;

private:
    void ShowOutcome();
    void ShowStage();
    void ShowEquipment();
    void PlayAddCoinAnim();
    void HideNight();
    Task<> PlayShowAnimation();
    Routine PopEquipmentIn();

    Task<> OnGoBackHome();
    void OnPopupDialogBattleReport() const;

    Ref<SkeletonGraphic> skeleton;
    Ref<BattleStageHud> _stage;
    Ref<Text> textCoin;
    Ref<Text> textCurrency;
    Ref<Text> textAdd;
    Ref<Text> textStage;
    Ref<Text> textSurviveDays;
    Ref<Button> btnBack2Home;
    Ref<Button> btnReport;
    Ref<GameObject> itemEquipTemplate;
    Ref<Transform> content;
    Ref<GameObject> winLight;
    Ref<GameObject> winText;
    Ref<GameObject> loseText;
    Ref<GameObject> noEquip;
    Ref<TweenAnimation> showPanel;
    /// For the difficulties above Simple, in order.
    std::vector<Ref<GameObject>> _icons;

    SettlementData _data;
    Ref<DayLifeBehaviour> _dayLife;
    bool _dayLifeIsShow = false;
};

}  // namespace hx
