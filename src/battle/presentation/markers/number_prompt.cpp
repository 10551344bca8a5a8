#include "battle/presentation/markers/number_prompt.h"

#include "battle/flow/time_system.h"
#include "engine/core/fields.h"
#include "engine/core/text_utils.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"
#include "engine/text/world_text.h"

namespace hx {
namespace {

constexpr float POP_SECONDS = 0.12f;
constexpr float POP_SCALE = 1.6f;
constexpr float FADE_START_SECONDS = 0.5f;
constexpr float END_SECONDS = 0.8f;
constexpr float CRITICAL_SIZE = 1.3f;

/// The mark is stretched behind a text of this many characters or more.
constexpr std::size_t LONG_TEXT = 4;
constexpr Vec3 LONG_MARK_SCALE{1.3f, 1, 1};

}  // namespace

REGISTER_COMPONENT(NumberPrompt);

void NumberPrompt::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("label", _label)("prefixes", _prefixes)("rise", _rise);
}

void NumberPrompt::Show(std::string_view text, bool isCritical) {
    _text = text;
    _label->SetText(Lettered());
    if (GetTransform().ChildCount() > 0) {
        Transform& mark = GetTransform().GetChild(0);
        mark.GetObject().SetActive(isCritical);
        mark.SetLocalScale(Utf16Length(text) >= LONG_TEXT ? LONG_MARK_SCALE : VEC_ONE);
        _criticalMark = mark.GetObject().GetComponent<Renderer>();
    }
    _size = isCritical ? CRITICAL_SIZE : 1;
    _age = 0;
    Pose();
}

void NumberPrompt::Animate() {
    if (_age >= END_SECONDS) return;
    _age += Time::Delta() * TimeSystem::GameSpeed();
    Pose();
}

void NumberPrompt::Pose() {
    const float remaining = 1 - Clamp01(_age / END_SECONDS);
    GetTransform().SetLocalPosition(VEC_UP * (_rise * (1 - remaining * remaining)));
    GetTransform().SetLocalScale(Vec3(_size * Lerp(POP_SCALE, 1.0f, _age / POP_SECONDS)));

    const float alpha = InverseLerp(END_SECONDS, FADE_START_SECONDS, _age);
    _label->Overrides().SetFloat(ShaderProperty::Alpha, alpha);
    if (_criticalMark) _criticalMark->Overrides().SetFloat(ShaderProperty::Alpha, alpha);
}

std::string NumberPrompt::Lettered() const {
    for (const auto& [prefix, lettering] : _prefixes) {
        if (_text.starts_with(prefix)) return lettering + _text.substr(prefix.size());
    }
    return _text;
}

}  // namespace hx
