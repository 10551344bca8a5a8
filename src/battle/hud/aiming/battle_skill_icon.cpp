/*
 * Shows one skill's icon and turns presses on it into aiming. InitWithSkill picks one of two
 * modes: display mode wires the button to the tip callback and returns early, while HUD mode
 * switches the button off and leaves the work to the pointer handlers. In HUD mode Update copies
 * power and cooldown from the world's PowerBarStatus into flags each frame, and a press reads
 * those flags to decide whether an aim may begin. Pointer down and up share the drag handlers, so
 * a finger that has not moved yet already aims.
 */
#include "battle/hud/aiming/battle_skill_icon.h"

#include <utility>

#include "battle/data/records/battle_phase.h"
#include "battle/flow/power_system.h"
#include "battle/hud/aiming/battle_indicator.h"
#include "config/battle/skill_template.h"
#include "engine/animation/tween_animation.h"
#include "engine/core/fields.h"
#include "engine/ecs/world.h"
#include "engine/render/material.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_utils.h"
#include "ui/framework/widgets/list_stars_view.h"

namespace hx {

namespace {

constexpr float DRAGGED_SCALE = 1.1f;
constexpr float SCALE_SECONDS = 0.1f;
constexpr float TIPS_OFFSET = 161;

}  // namespace

REGISTER_COMPONENT(BattleSkillIcon);

void BattleSkillIcon::Describe(Fields& fields) {
    fields("grayMat", grayMat)("highlighMat", highlighMat)("textPowerCost", textPowerCost)("stars", stars);
    fields("imageIcon", imageIcon)("imageMask", imageMask)("highLight", highLight);
    fields("powerCostParent", powerCostParent)("button", button);
}

void BattleSkillIcon::Awake() { _allChildImages = GetComponentsInChildren<Image>(); }

void BattleSkillIcon::InitWithSkill(SkillTemplateExt& skill, Ref<BattleIndicator> indicator,
                                    std::function<void()> clickCallback, TipsCallback tipsCallback,
                                    bool isDisplayMode) {
    templateData = &skill.GetData();
    _battleIndicator = std::move(indicator);
    if (_battleIndicator) _world = WorldRef(_battleIndicator->GetWorld());
    _clickCallback = std::move(clickCallback);
    _isDisplayMode = isDisplayMode;
    textPowerCost->SetText(std::to_string(skill.NeedPower));
    imageIcon->SetSprite(UIUtils::GetSprite(skill.IconPath));
    stars->SetStarCount(MAX_STARS, skill.Level);

    // The icon can be set up again for another skill. Without this, the handler of the earlier
    // setup would stay connected and ask for the old tip as well.
    button->onClick.Disconnect(*this);
    if (isDisplayMode) {
        imageMask->SetFillAmount(0);
        button->onClick.Connect(*this, [this, row = &skill, showTips = std::move(tipsCallback)] {
            if (showTips) showTips({row, GetTransform().Position(), TIPS_OFFSET});
        });
        return;
    }
    _isInitiative = skill.SkillSpellType == SkillSpellType::Initiative;
    button->SetInteractable(false);
    powerCostParent->SetActive(_isInitiative);
    OnDragChange(false);
}

void BattleSkillIcon::Update() {
    if (_isDisplayMode || !templateData) return;
    CheckPower();
    CheckCoolDown();
    // The hero moves under a finger that rests.
    if (_isDraging) _battleIndicator->RefreshPlayerItemPosition(_lastInputPosition);
    // Grey follows the power alone; the cooldown shows in the mask. Materials change only when the
    // state flips, so the tweens in SetNoGray restart once per recovery and not on each frame.
    if (_isGradMode && _isPowerEnongh) SetNoGray();
    if (!_isGradMode && !_isPowerEnongh) SetGray();
}

void BattleSkillIcon::CheckPower() {
    // Power equal to the cost is enough: a skill that needs 3 can be cast at 3.
    _isPowerEnongh = _world->Held<PowerBarStatus>().shown.intPower() >= templateData->NeedPower;
}

void BattleSkillIcon::CheckCoolDown() {
    const float coolDown = _world->Held<PowerBarStatus>().coolDown;
    _isCoolDown = coolDown > 0;
    // With half of the common cooldown left the mask fills to 0.5. The clamp keeps a longer
    // remainder at a full mask.
    imageMask->SetFillAmount(Clamp01(coolDown / PowerSystem::CommonCoolDown));
}

void BattleSkillIcon::SetGray() {
    _isGradMode = true;
    for (const Ref<Image>& image : _allChildImages) {
        if (image != imageMask) image->SetMaterial(grayMat);
    }
}

void BattleSkillIcon::SetNoGray() {
    _isGradMode = false;
    for (const Ref<TweenAnimation>& animation : GetObject().GetComponents<TweenAnimation>()) animation->Restart();
    for (const Ref<Image>& image : _allChildImages) image->SetMaterial(highlighMat);
}

// Display mode has to be ruled out first, because the icon then has no world to ask for the phase.
bool BattleSkillIcon::TakesAim() const {
    return !_isDisplayMode && _isInitiative && _world->Held<BattlePhase>().stateType == BattleStateType::Battling;
}

void BattleSkillIcon::OnBeginDrag(const PointerEventData& event) {
    if (!TakesAim()) return;
    if (!CanInput()) return OnBeginDragFailed();
    CheckDrag(true);
    _lastInputPosition = event.position;
    _battleIndicator->OnBeginDragSkillIcon(*this, event.position);
}

void BattleSkillIcon::OnDrag(const PointerEventData& event) {
    if (!TakesAim()) return;
    _lastInputPosition = event.position;
    _battleIndicator->RefreshPlayerItemPosition(event.position);
}

void BattleSkillIcon::OnEndDrag(const PointerEventData& /*event*/) {
    // Runs before the TakesAim test, so the highlight and the scale go back even if the fight
    // stopped battling during the drag.
    CheckDrag(false);
    if (TakesAim()) _battleIndicator->OnEndDrag(this);
}

void BattleSkillIcon::OnBeginDragFailed() const {
    if (_clickCallback) _clickCallback();
}

void BattleSkillIcon::CheckDrag(bool isDragging) {
    // Compares with the previous value, so a second end in a row does not start the scale tween
    // again.
    if (std::exchange(_isDraging, isDragging) != isDragging) OnDragChange(isDragging);
}

void BattleSkillIcon::OnDragChange(bool isDrag) {
    highLight->SetActive(isDrag);
    tween::Scale(GetTransform(), isDrag ? DRAGGED_SCALE : 1, SCALE_SECONDS);
}

}  // namespace hx
