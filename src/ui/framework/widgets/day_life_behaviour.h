#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Image;
class Material;

/// The night overlay of the battle, with one or two clear circles. Its data is the world position, a Vec3, on which
/// the first circle is centred. It also tints the ground and the units, through global shader values.
///
/// A circle is its centre, as fractions of the screen, followed by the two numbers of its shape (see night.frag).
class DayLifeBehaviour final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/NightMask.prefab";

    static constexpr Vec3 ColorBalanceNight{-91, -29, 100};
    static constexpr Vec3 ColorBalanceDay{0, 0, 0};
    static constexpr Color ColorNight{0.035294123f, 0.2066465f, 0.43529412f, 0.18431373f};
    static constexpr Color ColorDay{1, 1, 1, 0};
    static constexpr Vec4 BattleCircle1Data{0.5f, 0.5f, 0.5f, 0.63f};
    static constexpr Vec4 FormationCircle1Data{0.5f, 0.62f, 0.5f, 0.34f};
    static constexpr float FormationAlpha = 0.6588235f;
    /// The overlay's alpha at full night.
    static constexpr float FadeInAlpha = 0.6392157f;

    bool isStack() const override { return false; }

    void SetAlpha(float alpha);
    /// A clear overlay is not drawn at all.
    void SetColor(float r, float g, float b, float a);

    void RefreshFocus();
    void SetCircleCenter1With3DPosition(Vec3 position);
    void SetCircleCenter1(float x, float y);
    void SetCircle1(Vec4 data);
    void SetCircleCenter2(float x, float y);
    void SetCircle2(Vec4 data);
    void SetCircle2Open(bool value);

    /// The tint of the scene, from 0 by day to 1 at night.
    void SetGroundPercent(float percent);
    /// Overlay and tint together, at `percent` times `weight` of the full night.
    void SetFadeInPercent(float percent, float weight);
    /// One-second fades, to night and to day.
    void PlayFadeIn() { FadeTo(1, FADE_SECONDS); }
    void PlayFadeOut() { FadeTo(0, FADE_SECONDS); }

protected:
    void OnInitStart() override;

private:
    static constexpr float FADE_SECONDS = 1;

    void FadeTo(float target, float duration);

    /// The last centre of the first circle, and the shape of a circle that is given only a centre.
    Vec4 _defaultCircle1Data = BattleCircle1Data;
    Ref<Image> _image;
    std::shared_ptr<Material> _material;
    float _curGroundPercent = 0;
    Tween _fade;
};

}  // namespace hx
