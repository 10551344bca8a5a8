/*
 * Pairs the columns of a role group with its fields, looks up its texts, and works out its attack
 * and HP at a level.
 */
#include "config/collection/group_template.h"

#include <algorithm>

#include "config/language_template.h"
#include "engine/core/fields.h"

namespace hx {

void GroupTemplate::Describe(Fields& fields) {
    fields("GroupId", GroupId);
    fields("GroupName", GroupName);
    fields("GroupDebugColor", GroupDebugColor);
    fields("Language", Language);
    fields("Desc", Desc);
    fields("IconPath", IconPath);
    fields("SkillId", SkillId);
    fields("BaseAp", BaseAp);
    fields("BaseHp", BaseHp);
    fields("BaseAs", BaseAs);
    fields("BaseMove", BaseMove);
    fields("MaxLv", MaxLv);
    fields("UpgradeAP", UpgradeAP);
    fields("UpgradeMaxHP", UpgradeMaxHP);
}

// Holds a text key, not the text itself, which is looked up anew on each call.
std::string GroupTemplateExt::Title() const { return LanguageTemplateManager::GetText(Language); }

std::string GroupTemplateExt::Description() const { return LanguageTemplateManager::GetText(Desc); }

// Grows in a straight line: a base of 100 with 5 a level gives 115 at level 3. `MaxLv` is not
// applied here.
double GroupTemplateExt::GetAp(int level) const { return BaseAp + UpgradeAP * std::max(level, 0); }

double GroupTemplateExt::GetHp(int level) const { return BaseHp + UpgradeMaxHP * std::max(level, 0); }

}  // namespace hx
