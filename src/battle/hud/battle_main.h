#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

class CountDownBehaviour;
class DayLifeWidget;

/// The body of the battle HUD: time, experience, money, power and the skill controls.
class BattleMain final : public Behaviour {
public:
    /// Whether the experience bar is still behind the hero's experience.
    bool HasExpAnimationToPlay() const;

    void CloseBag();

    /// Flies a treasure box into the row of items.
    void PlayTreasureBoxAnimation();

    Ref<DayLifeWidget> dayLifeWidget;
    Ref<CountDownBehaviour> bigCountDown;
    /// Holds the arrows on the screen's edge.
    Ref<Transform> unitPosHintParent;
};

}  // namespace hx
