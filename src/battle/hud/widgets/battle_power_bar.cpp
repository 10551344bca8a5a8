/*
 * Draws the power bar from the world's PowerBarStatus, which Update reads anew each frame.
 * SetWorld comes first: Update idles without a world, and SetWantTriggerSkillPower reads it
 * unchecked. The dividers and the cost marker are both measured against the width of
 * splitLineParent.
 */
#include "battle/hud/widgets/battle_power_bar.h"

#include <utility>

#include "battle/data/records/power_bar.h"
#include "engine/animation/tween_animation.h"
#include "engine/core/fields.h"
#include "engine/ecs/world.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace hx {

REGISTER_COMPONENT(BattlePowerBar);

void BattlePowerBar::Describe(Fields& fields) {
    fields("splitLineParent", splitLineParent)("splitLineObj", splitLineObj)("imageBar", imageBar);
    fields("intEnergyBar", intEnergyBar)("textEnergy", textEnergy)("textMaxEnergy", textMaxEnergy);
}

void BattlePowerBar::SetWorld(World& world) {
    _world = WorldRef(world);
    SetPowerCount(world.Held<PowerBarStatus>().shown.maxPower);
}

void BattlePowerBar::Awake() { HideWantSkillPower(); }

void BattlePowerBar::Update() {
    if (!_world) return;
    const PowerBar& power = _world->Held<PowerBarStatus>().shown;
    imageBar->SetFillAmount(power.percent());
    const int points = power.intPower();
    // The label is rewritten only when the whole number changes. The initial -1 makes the first
    // frame write it.
    if (std::exchange(lastIntPower, points) != points) textEnergy->SetText(std::to_string(points));
}

void BattlePowerBar::SetPowerCount(int powerCount) {
    // The old dividers go first, so a new maximum does not add to them.
    for (const Ref<GameObject>& line : std::exchange(splitLines, {})) line->Destroy();
    const float width = splitLineParent->Size().x;
    for (int point = 1; point < powerCount; ++point) {
        const Ref<GameObject> line = splitLines.emplace_back(splitLineObj->Clone(splitLineParent));
        const float fraction = static_cast<float>(point) / static_cast<float>(powerCount);
        // Positions run from the centre: with 10 points on a width of 200, the first divider lies
        // at 20 - 100 = -80. A count of 1 or less draws none.
        line->GetTransform().SetLocalPosition({width * fraction - width / 2, 0, 0});
        line->SetActive(true);
    }
    textMaxEnergy->SetText(Format("Max {0}", powerCount));
}

void BattlePowerBar::SetWantTriggerSkillPower(int power) {
    const float fraction =
        static_cast<float>(power) / static_cast<float>(_world->Held<PowerBarStatus>().shown.maxPower);
    // A cost of 3 out of 10 on a width of 200 gives a marker 60 wide.
    intEnergyBar->SetSize(HORIZONTAL, fraction * splitLineParent->Size().x);
    intEnergyBar->GetObject().SetActive(true);
}

void BattlePowerBar::HideWantSkillPower() { intEnergyBar->GetObject().SetActive(false); }

void BattlePowerBar::OnSkillClickFail() {
    for (const auto& animation : textEnergy->GetObject().GetComponents<TweenAnimation>()) animation->Restart();
}

}  // namespace hx
