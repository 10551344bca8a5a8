/*
 * Pairs the columns of an item with its fields and looks up its name and description, for which
 * the row holds only keys.
 */
#include "config/collection/item_template.h"

#include "config/language_template.h"
#include "engine/core/fields.h"

namespace hx {

// The quoted column name is passed separately from the member, so renaming a member must leave the
// quoted name as it is.
void ItemTemplate::Describe(Fields& fields) {
    fields("Id", Id);
    fields("TextId", TextId);
    fields("DescId", DescId);
    fields("Order", Order);
    fields("Type", Type);
    fields("StackLimit", StackLimit);
    fields("Quality", Quality);
    fields("IconPath", IconPath);
    fields("IsDorpShow", IsDorpShow);
    fields("DropAnimationName", DropAnimationName);
    fields("DropSkinName", DropSkinName);
    fields("SalePrice", SalePrice);
    fields("BattleItemId", BattleItemId);
    fields("EquipId", EquipId);
    fields("RoleId", RoleId);
    fields("DropId", DropId);
}

std::string ItemTemplateExt::Name() const { return LanguageTemplateManager::GetText(TextId); }

std::string ItemTemplateExt::Description() const { return LanguageTemplateManager::GetText(DescId); }

}  // namespace hx
