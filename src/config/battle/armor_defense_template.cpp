/*
 * Reads the armour table and copies its defence rates into the array in `BattleDefine`.
 */
#include "config/battle/armor_defense_template.h"

#include "battle/base/battle_define.h"
#include "config/language_template.h"
#include "engine/core/fields.h"

namespace hx {

void ArmorDefenseTemplate::Describe(Fields& fields) {
    fields("ArmorType", ArmorType);
    fields("DefenseRate", DefenseRate);
    fields("IconPath", IconPath);
    fields("Language", Language);
}

std::string ArmorDefenseTemplateExt::Title() const { return LanguageTemplateManager::GetText(Language); }

void ArmorDefenseTemplateManager::OnInitFinish() {
    // Starts at 1, so slot 0 is not written here. Each type below `END` is required, so a new
    // armour type needs a row in the table.
    for (int armor = 1; armor < static_cast<int>(ArmorType::END); ++armor) {
        BattleDefine::ArmorDefenseRate[armor] = static_cast<float>(Require(static_cast<ArmorType>(armor)).DefenseRate);
    }
}

}  // namespace hx
