/*
 * Shows owned copies of a role against the number its evolution takes, as text and as up to three
 * heads. Handing over a role stores its id and copy count, then runs the recount, which reads the
 * total from Me and reveals the object. Awake hides the object unless a role arrived first.
 */
#include "battle/scene/views/evolution_counter_component.h"

#include "config/battle/role_template.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {

REGISTER_COMPONENT(EvolutionCounterComponent);

void EvolutionCounterComponent::Describe(Fields& fields) {
    fields("txtEvolutionCount", txtEvolutionCount)("iconHead0", iconHead0)("iconHead1", iconHead1)("iconHead2",
                                                                                                   iconHead2);
}

void EvolutionCounterComponent::Awake() {
    if (_roleId > 0) return;  // its role came while its view was still hidden
    LightHeads(0);
    GetObject().SetActive(false);
}

void EvolutionCounterComponent::RefreshData(const RoleTemplateExt* role) {
    // The first need is the kind of evolution, the second the number of copies.
    if (!role || role->EvolutionNeeds.empty() || role->EvolutionNeeds.front() != Me::EVOLUTION_GROUP) return;
    _roleId = role->RoleId;
    _condition = At(role->EvolutionNeeds, 1);
    RefreshData();
}

void EvolutionCounterComponent::RefreshData() {
    if (_roleId <= 0) return;
    const int count = Me::Instance().GetCardSameConfigIdCount(_roleId);
    txtEvolutionCount->SetText(Format(count > 0 ? "{0}/{1}" : "<color=#CC3400>{0}</color>/{1}", count, _condition));
    LightHeads(count);
    GetObject().SetActive(true);
}

/// A head stands for each copy that the evolution eats, three at most, and lights up for each copy owned.
void EvolutionCounterComponent::LightHeads(int count) const {
    constexpr int UNLIT = 1;
    constexpr int LIT = 2;
    int place = 0;
    for (const auto& head : {iconHead0, iconHead1, iconHead2}) {
        head->SetSpriteIndex(place < count ? LIT : UNLIT);
        // With two needed and one owned, the heads are lit, unlit and hidden. While no count is
        // known, three unlit heads stay active.
        head->GetObject().SetActive(_condition <= 0 || place < _condition);
        ++place;
    }
}

void EvolutionCounterComponent::RefreshUI() { layout::RebuildImmediate(*RectOf(GetObject())); }

}  // namespace hx
