/*
 * Shows one partner group in a cell and passes it to a callback when tapped. Refreshing combines
 * the group's config row, its level, the player's coins and the computed health and attack.
 */
#include "screens/cards/groups/item_partner_view.h"

#include "config/collection/group_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "screens/cards/equipment/badges.h"
#include "screens/cards/groups/group_values.h"
#include "ui/cells/optional_widgets.h"

namespace hx {
namespace {

// Scales channels from 0-255 to 0-1, so 170 becomes about 0.667; alpha is full.
constexpr Color Rgb(float red, float green, float blue) { return {red / 255, green / 255, blue / 255, 1}; }

Color ColorOf(int groupId) {
    switch (groupId) {
        case 101: return Rgb(170, 68, 254);
        case 102: return Rgb(254, 192, 56);
        case 103: return Rgb(254, 116, 59);
        default: return Rgb(8, 231, 165);
    }
}

}  // namespace

REGISTER_COMPONENT(ItemPartnerView);

void ItemPartnerView::Describe(Fields& fields) {
    fields("btn", _btn)("icon", icon)("group", group)("txtName", txtName)("level", level);
    fields("canUpgrade", canUpgrade)("maxLevel", maxLevel)("attr1", attr1)("attr2", attr2);
}

void ItemPartnerView::Init(std::function<void(GroupPtr)> func) {
    // Reads _info at the click, so a reused cell reports the group it shows now. The callback must
    // not be empty, as calling an empty std::function throws.
    _btn->onClick.Connect(*this, [this, func = std::move(func)] { func(_info); });
}

void ItemPartnerView::OnSetData() {
    const GroupPtr info = Data().As<GroupInfo>();
    if (!info) throw Error("ItemPartnerView界面数据设置失败");
    Refresh(info);
}

void ItemPartnerView::Refresh(const GroupPtr& info) {
    _info = info;
    const GroupTemplateExt& row = GroupTemplateManager::Instance().Require(info->configId);
    widget::SetSprite(icon, row.IconPath);
    // Has to follow the sprite change, since the size is taken from the current sprite.
    icon->SetNativeSize();
    level->SetText(ToText(info->level));
    txtName->SetText(row.Title());
    // At the top level only the maximum mark shows; below it, the upgrade mark depends on the
    // coins held at this moment, and with too few neither shows.
    canUpgrade->SetActive(!info->IsMaxLevel() && info->CanUpgrad(Me::Instance().Player->coin->Value()));
    maxLevel->SetActive(info->IsMaxLevel());
    group->SetColor(ColorOf(info->configId));
    const GroupValues values = GroupValues::Of(*info);
    // The names must be known attributes, because the badge looks up its icon by them.
    attr1->Refresh("MaxHP", values.hp);
    attr2->Refresh("AP", values.attack);
}

}  // namespace hx
