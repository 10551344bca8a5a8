/*
 * Touches are turned into flags and positions that are polled later. Update redraws the aim while
 * the button is held, and GetAttackCommand hands over the command that a release has left. A new
 * press clears the lock on the target but not a command that is still unread.
 */
#include "battle/hud/controls/battle_attack_indicator.h"

#include <utility>

#include "battle/hud/aiming/battle_indicator.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"

namespace hx {

REGISTER_COMPONENT(BattleAttackIndicator);

void BattleAttackIndicator::Describe(Fields& fields) { fields("battleIndicator", battleIndicator)("image", image); }

bool BattleAttackIndicator::GetAttackCommand(bool& needForceLockAttackTarget) {
    needForceLockAttackTarget = forceLockAttackTarget;
    // Reading clears the command, so it is handed out once. The lock flag stays as the release
    // left it, for this read.
    return std::exchange(isTriggerAttackCommand, false);
}

void BattleAttackIndicator::Update() {
    if (!isTouching) return;
    if (!isTouchMoved) return battleIndicator->ShowAttackRange();
    const Vec2 drag = inputPos - beginTouchPos;
    battleIndicator->RefreshAttackItemPosition({drag.x, 0, drag.y});
}

void BattleAttackIndicator::OnTouchBegin(Vec2 position) {
    beginTouchPos = inputPos = position;
    isTouching = true;
    isTouchMoved = forceLockAttackTarget = false;
    SetTouchEffect(true);
}

void BattleAttackIndicator::OnTouchMove(Vec2 position) {
    inputPos = position;
    isTouchMoved = forceLockAttackTarget = true;
}

void BattleAttackIndicator::OnTouchEnd() {
    isTriggerAttackCommand = true;
    // Were isTouching left set, the next Update would show again what is hidden here.
    isTouching = isTouchMoved = false;
    battleIndicator->HideAttackItems();
    SetTouchEffect(false);
}

void BattleAttackIndicator::SetTouchEffect(bool isHeld) {
    constexpr float HELD_SCALE = 0.9f;
    image->SetLocalScale(Vec3(isHeld ? HELD_SCALE : 1));
}

}  // namespace hx
