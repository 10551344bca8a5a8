/*
 * Shows the relic a super evolution needs beside the number owned, and hides the cost for other
 * roles.
 */
#include "screens/cards/partners/relic_cost.h"

#include "app/util/extension_text.h"
#include "config/battle/role_template.h"
#include "config/collection/item_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

constexpr float MISSING_ALPHA = 168 / 255.f;

}  // namespace

void RelicCost::Describe(Fields& fields) {
    fields("cgCost", cgCost)("iconCost", iconCost)("icoLightEffect", icoLightEffect)("txtRelicCount", txtRelicCount);
}

void RelicCost::Show(const RoleTemplateExt& role) const {
    if (!cgCost || !iconCost) return;
    // The first entry of the needs is the kind of evolution and the second the relic's id.
    // Emptiness is tested first, because an empty list has no front to read.
    const bool needsRelic = !role.EvolutionNeeds.empty() && role.EvolutionNeeds.front() == Me::EVOLUTION_SUPER;
    widget::SetOpaque(cgCost, needsRelic);
    if (!needsRelic) return;

    const ItemTemplateExt& relic = ItemTemplateManager::Instance().Require(At(role.EvolutionNeeds, 1));
    const int owned = Me::Instance().GetItemCount(relic.Id, ItemInfo::TYPE_RELIC);
    const std::string count = owned > 0 ? ToText(owned) : Format("<color=#CC3400>{0}</color>", owned);
    // One relic is the fixed need: owning 2 gives "(2/1)", while owning none gives "(0/1)" with
    // the 0 in red and the icon dimmed.
    Extension::SetTextValue(txtRelicCount, "({0}/{1})", count, 1);
    iconCost->SetLocation(relic.IconPath);
    iconCost->Target()->SetColor(COLOR_WHITE.WithAlpha(owned > 0 ? 1 : MISSING_ALPHA));
    widget::SetShown(icoLightEffect, owned > 0);
}

}  // namespace hx
