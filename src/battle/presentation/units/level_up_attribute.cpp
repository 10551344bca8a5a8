#include "battle/presentation/units/level_up_attribute.h"

#include "battle/presentation/markers/steady_label.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace hx {

REGISTER_COMPONENT(LevelUpAttribute);

void LevelUpAttribute::Describe(Fields& fields) {
    fields("animationRoot", _animationRoot)("iconAP", _iconAP)("iconMaxHP", _iconMaxHP)("valueText", _valueText);
}

void LevelUpAttribute::PlayAnimation(bool isAP, float value, float delay) {
    _iconAP->GetObject().SetActive(isAP);
    _iconMaxHP->GetObject().SetActive(!isAP);
    _valueText->SetText(Format("+{0}%", ToInt(value * 100)));
    // Numbers keep clear of the gain from now on, so that none is in its way when it shows.
    if (const Ref<SteadyLabel> steady = GetObject().GetComponent<SteadyLabel>()) steady->SetExpected(true);
    Invoke(delay, [this] { StartAnimation(); });
}

void LevelUpAttribute::StartAnimation() {
    constexpr float SHOWN_SECONDS = 1;
    _animationRoot->GetObject().SetActive(true);
    _animationRoot->Play();
    Invoke(SHOWN_SECONDS, [this] { Hide(); });
}

void LevelUpAttribute::Hide() {
    _animationRoot->GetObject().SetActive(false);
    // The rise leaves it above its place; numbers make room for the next gain from there.
    _animationRoot->GetTransform().SetLocalPosition(VEC_ZERO);
    if (const Ref<SteadyLabel> steady = GetObject().GetComponent<SteadyLabel>()) steady->SetExpected(false);
}

}  // namespace hx
