/*
 * Publishes one HintLayout's rules through an engine service, so that static callers of Current
 * need no reference to it. The layout enabled last wins, and default rules apply while none is
 * active.
 */
#include "battle/presentation/markers/hint_layout.h"

#include "engine/scene/engine.h"

namespace hx {
namespace {

/// The layout that the engine shows, for as long as it runs.
class ShownHintLayout final : public EngineService {
public:
    Ref<HintLayout> shown;
};

Ref<HintLayout>& Shown() { return Engine::Service<ShownHintLayout>().shown; }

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
    // If another layout was enabled before this one goes, the slot is already the other's and must
    // stay.
    if (Shown().Get() == this) Shown() = nullptr;
}

}  // namespace hx
