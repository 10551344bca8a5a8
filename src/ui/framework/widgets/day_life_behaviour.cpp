/*
 * Drives the overlay's image and material, and the global shader values that tint the scene.
 * OnInitStart must come first, since the other methods use the image and the material it sets up.
 * The percent methods and the fades set the overlay's alpha and the ground tint together, while
 * the circle methods write to the material alone.
 */
#include "ui/framework/widgets/day_life_behaviour.h"

#include "engine/render/material.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "ui/framework/ui_manager.h"

namespace hx {

REGISTER_COMPONENT(DayLifeBehaviour);

void DayLifeBehaviour::OnInitStart() {
    _image = GetComponent<Image>();
    // The image gets its own copy, so that moving the circles does not alter the material it was
    // given.
    _material = _image->GetMaterial()->Clone();
    _image->SetMaterial(_material);
    SetAlpha(FadeInAlpha);
}

void DayLifeBehaviour::SetAlpha(float alpha) {
    const Color color = _image->GetColor();
    SetColor(color.r, color.g, color.b, alpha);
}

void DayLifeBehaviour::SetColor(float r, float g, float b, float a) {
    _image->SetColor({r, g, b, a});
    _image->SetEnabled(a > 0);
}

void DayLifeBehaviour::RefreshFocus() {
    if (const auto focus = Data().As<Vec3>()) SetCircleCenter1With3DPosition(*focus);
}

void DayLifeBehaviour::SetCircleCenter1With3DPosition(Vec3 position) {
    const Vec2 center = UIManager::GetNormalizedUVWith3DPosition(position);
    SetCircleCenter1(center.x, center.y);
}

void DayLifeBehaviour::SetCircleCenter1(float x, float y) {
    _defaultCircle1Data.x = x;
    // Only the centre is replaced. A shape passed straight to SetCircle1 is not stored, so the
    // next centring brings back the stored one.
    _defaultCircle1Data.y = y;
    SetCircle1(_defaultCircle1Data);
}

void DayLifeBehaviour::SetCircle1(Vec4 data) { _material->SetVector(ShaderProperty::Circle1, data); }

void DayLifeBehaviour::SetCircleCenter2(float x, float y) {
    SetCircle2({x, y, _defaultCircle1Data.z, _defaultCircle1Data.w});
}

void DayLifeBehaviour::SetCircle2(Vec4 data) { _material->SetVector(ShaderProperty::Circle2, data); }

void DayLifeBehaviour::SetCircle2Open(bool value) { _material->SetKeyword("_Is_Two_Circle", value); }

void DayLifeBehaviour::SetGroundPercent(float percent) {
    _curGroundPercent = percent;
    ShaderValues& global = ShaderValues::Global();
    global.SetVector(ShaderProperty::ColorBalanceMidtone, {Lerp(ColorBalanceDay, ColorBalanceNight, percent), 0});
    global.SetColor(ShaderProperty::GroundTint, Lerp(ColorDay, ColorNight, percent));
}

void DayLifeBehaviour::SetFadeInPercent(float percent, float weight) {
    // Half of a fade at weight 0.5 gives 0.25 of the night: an alpha of about 0.16 and a ground
    // percent of 0.25.
    SetAlpha(percent * weight * FadeInAlpha);
    SetGroundPercent(percent * weight);
}

void DayLifeBehaviour::FadeTo(float target, float duration) {
    // Two running fades would both write the alpha and the tint, so the earlier one ends first.
    // The new one starts from the alpha reached so far. From day to night, steps at 0.5 and 0.75
    // put the tint at 0.5 and then 0.875.
    _fade.Kill();
    _fade = tween::To(*this, 0, 1, duration, [this, target, startAlpha = _image->GetColor().a](float fraction) {
        SetAlpha(Lerp(startAlpha, target * FadeInAlpha, fraction));
        // Each step goes on from the last, so the tint runs ahead of the overlay.
        SetGroundPercent(Lerp(_curGroundPercent, target, fraction));
    });
}

}  // namespace hx
