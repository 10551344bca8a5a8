/*
 * Fills a card from a skill's template and reports a press with the card's index. A card can be
 * filled again, as each fill replaces the earlier press handler.
 */
#include "battle/hud/level_up/levelup_select_skill_item.h"

#include <utility>

#include "battle/hud/aiming/battle_skill_icon.h"
#include "config/battle/skill_template.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_utils.h"
#include "ui/framework/widgets/list_stars_view.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {

REGISTER_COMPONENT(LevelupSelectSkillItem);

void LevelupSelectSkillItem::Describe(Fields& fields) {
    fields("imgBg", imgBg)("imgIcon", imgIcon)("txtDescription", txtDescription)("objIsNew", objIsNew);
    fields("btnSelected", btnSelected)("textName", textName)("textCostPower", textCostPower);
    fields("costPowerParent", costPowerParent)("starsView", starsView);
}

void LevelupSelectSkillItem::SetUniqueId(int index, int skillUniqueId, std::function<void(int)> callback) {
    const SkillTemplateExt& skill = SkillTemplateManager::Instance().Require(skillUniqueId);
    // The enum's value serves directly as the sprite index, so the binder's sprites must keep the
    // order of the spell types.
    imgBg->SetSpriteIndex(static_cast<int>(skill.SkillSpellType));
    imgIcon->SetSprite(UIUtils::GetSprite(skill.IconPath));
    textName->SetText(skill.Title());
    txtDescription->SetText(skill.Description());
    textCostPower->SetText(std::to_string(skill.NeedPower));
    costPowerParent->SetActive(skill.NeedPower != 0);
    objIsNew->SetActive(skill.Level == 1);

    // Stars stand for the level of active skills only; a passive's card hides them.
    const bool isActive = skill.SkillSpellType == SkillSpellType::Initiative;
    starsView->GetObject().SetActive(isActive);
    if (isActive) {
        starsView->SetStarCount(BattleSkillIcon::MAX_STARS, skill.Level);
        // Star indices start at 0, so a level 3 skill highlights index 2, the star this card would
        // add.
        starsView->SetHighlight(skill.Level - 1, true);
    }

    // Without this, a refilled card would also run the callback of its earlier fill.
    btnSelected->onClick.Disconnect(*this);
    btnSelected->onClick.Connect(*this, [this, index, callback = std::move(callback)] {
        objIsNew->SetActive(false);
        if (callback) callback(index);
    });
}

// Hides the icon's parent, so whatever else sits under that parent disappears with it.
void LevelupSelectSkillItem::HideIcon() { imgIcon->GetTransform().Parent()->GetObject().SetActive(false); }

}  // namespace hx
