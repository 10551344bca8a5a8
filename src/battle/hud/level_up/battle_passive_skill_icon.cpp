/*
 * Shows a passive skill's icon and count, and hands a press on to the callback it was given, along
 * with the skill and the icon's position for placing a tip.
 */
#include "battle/hud/level_up/battle_passive_skill_icon.h"

#include <utility>

#include "config/battle/skill_template.h"
#include "engine/core/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_utils.h"

namespace hx {

REGISTER_COMPONENT(BattlePassiveSkillIcon);

void BattlePassiveSkillIcon::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("textNum", textNum)("btnClick", btnClick);
}

void BattlePassiveSkillIcon::Start() {
    constexpr float TIPS_OFFSET = 60;
    // The handler reads the members at the time of the press, so the icon can be given another
    // skill without reconnecting.
    btnClick->onClick.Connect(*this, [this] {
        if (_clickCallback) _clickCallback({_template, GetTransform().Position(), TIPS_OFFSET});
    });
}

void BattlePassiveSkillIcon::InitWithSkill(const SkillTemplateExt& skill, int num, TipsCallback clickCallback) {
    Level = num;
    // Only the address is kept, so the template must outlive the icon.
    _template = &skill;
    _clickCallback = std::move(clickCallback);
    imgIcon->SetSprite(UIUtils::GetSprite(skill.IconPath));
    textNum->SetText(Format("x{0}", num));
}

// The stored level stays as it is: an icon given 2 shows x3, however often this is called.
void BattlePassiveSkillIcon::ShowLevelUp() { textNum->SetText(Format("x{0}", Level + 1)); }

}  // namespace hx
