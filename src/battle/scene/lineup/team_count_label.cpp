/*
 * Shows the count through the WorldText on the same object and blends its colour between a full
 * and a lit state.
 */
#include "battle/scene/lineup/team_count_label.h"

#include "engine/text/world_text.h"

namespace hx {
namespace {

constexpr Color FULL_COLOR{162 / 255.f, 202 / 255.f, 100 / 255.f, 148 / 255.f};
constexpr Color LIGHT_COLOR{1, 1, 1, 198 / 255.f};
constexpr float LIGHTING_SECONDS = 0.15f;
constexpr float DIMMING_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(TeamCountLabel);

void TeamCountLabel::SetText(std::string text) { GetComponent<WorldText>()->SetText(std::move(text)); }

void TeamCountLabel::SetLight(bool isLight) {
    // A request that arrives during a fade is dropped, not queued, so the caller has to repeat it.
    if (isLight == _isLight || _fade.IsActive()) return;
    _isLight = isLight;
    const Ref<WorldText> label = GetComponent<WorldText>();
    const auto showLight = [label](float light) { label->SetColor(Lerp(FULL_COLOR, LIGHT_COLOR, light)); };
    // Lighting runs from 0 to 1, dimming from 1 to 0.
    const float from = isLight ? 0 : 1;
    showLight(from);
    _fade = tween::To(*label, from, 1 - from, isLight ? LIGHTING_SECONDS : DIMMING_SECONDS, showLight)
                .SetEase(Ease::Linear);
}

}  // namespace hx
