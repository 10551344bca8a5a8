#include "battle/presentation/markers/hint_layout.h"

namespace hx {
namespace {

Ref<HintLayout>& Shown() {
    static Ref<HintLayout> shown;
    return shown;
}

}  // namespace

REGISTER_COMPONENT(HintLayout);

void HintLayout::Describe(Fields& fields) {
    fields("mostShown", _rules.mostShown)("spacing", _rules.spacing)("cornerRoom", _rules.cornerRoom);
    fields("inset", _rules.inset)("reach", _rules.reach)("targetHeight", _rules.targetHeight);
}

HintRules HintLayout::Current() {
    const Ref<HintLayout>& shown = Shown();
    return shown && shown->IsActiveAndEnabled() ? shown->_rules : HintRules{};
}

void HintLayout::OnEnable() { Shown() = *this; }

void HintLayout::OnDisable() {
    if (Shown().Get() == this) Shown() = nullptr;
}

}  // namespace hx
