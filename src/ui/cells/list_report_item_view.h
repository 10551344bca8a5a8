#pragma once

#include "player/records/battle_statistics.h"
#include "ui/framework/ui_element.h"

namespace hx {

class CanvasGroup;
class Slider;
class Text;
class UIIconBinder;

/// One unit's row of the battle report: the damage that it dealt and took, and its healing.
class ListReportItemView final : public UIElement {
public:
    struct ViewModel {
        BattleStatisticsActor actor;
        /// Fractions of the largest value among the listed units.
        float damageOutputPer = 0;
        float damageReceivePer = 0;
        float healOutputPer = 0;
        /// Fractions of the total.
        float damageOutputTotalPer = 0;
        float damageReceiveTotalPer = 0;
        float healOutputTotalPer = 0;
    };

    void Describe(Fields& fields) override;

private:
    void OnSetData() override;

    Ref<CanvasGroup> cgMvp;
    Ref<UIIconBinder> iconAvatar;
    Ref<UIIconBinder> imgFrame;
    Ref<Slider> sdHarmful;
    Ref<Text> txtHarmful;
    Ref<Text> txtHarmfulPercent;
    Ref<Slider> sdDefend;
    Ref<Text> txtDefend;
    Ref<Text> txtDefendPercent;
    Ref<Slider> sdHeal;
    Ref<Text> txtHeal;
    Ref<Text> txtHealPercent;
};

}  // namespace hx
