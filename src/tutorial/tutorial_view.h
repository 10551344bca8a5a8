#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/routine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "ui/framework/ui_panel.h"

namespace hx {

class Image;
class Material;
class SkeletonGraphic;
class Text;
class TextBackGroundAdjuster;

/// The overlay through which the steps talk to the player: a veil with one hole that takes touches, a hand, a dialogue
/// box and a floating line. Positions are screen pixels.
class TutorialView final : public UIPanel, public IRaycastFilter {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Tutorial/TutorialView.prefab";

    /// The point of the screen that a dialogue's position counts from, inwards.
    enum class DialogAlign { BottomLeft, BottomRight, TopLeft, TopRight, Center, AbsolutePosition, Top, Bottom };

    /// The middle of a widget, wherever its pivot is.
    static Vec2 CenterOf(const RectTransform& widget);

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Tutorial; }
    bool DontCloseOnCloseAll() const override { return true; }

    /// Cuts the hole around a point, or around a widget.
    void MaskRect(Vec2 position, Vec2 size, bool isDark);
    void MaskRectTransform(const RectTransform& rectTransform, bool isDark);
    /// Changes only the picture. The hole's centre is in fractions of the screen, its size in pixels.
    void SetMaskRect(Vec4 cutoutRect, bool isDark);
    /// No hole and no darkness: every touch passes.
    void ClearMaskRect();
    /// No hole and no darkness, but no touch passes until the mask is next cut or cleared.
    void BlockAllInput();
    /// Closes a frame in on the hole.
    void PlayBorderFade();
    void SetMaskInput(bool maskInput) { canMaskInput = maskInput; }

    void ShowClick(Vec2 pos);
    void HideClick();
    /// Darkens the whole screen behind a hand that steers.
    void ShowMovePlayerHand(Vec2 pos);
    void PlayHandDragAnimation(Vec2 from, Vec2 to);
    void ClearDragAnim();

    /// A box that would stick out at a side of the screen is moved in.
    void ShowDialog(std::string text, Vec2 position, DialogAlign align = DialogAlign::AbsolutePosition);
    void HideDialog() const;
    void ShowFloatText(std::string text) const;
    void HideFloatText() const;

    /// Takes everything away but the floating line, and leaves `canMaskInput` as it is.
    void Clear();

    bool IsInClickableArea(Vec2 screenPosition) const;
    /// Whether the veil catches a touch there.
    bool IsRaycastLocationValid(Vec2 screenPoint) override;

    /// While false, the veil catches nothing.
    bool canMaskInput = true;
    bool isPlayingClick = false;
    bool isPlayingDrag = false;

private:
    void OnInitStart() override;
    /// The veil fades while a finger that began in the hole is down, to show where it drags to.
    void Update() override;
    Routine CloseBorder(float target);
    void PlaceHand(Vec2 position) const;
    void PlayHand(std::string_view clip, bool loop) const;

    Ref<RectTransform> uiHand;
    Ref<SkeletonGraphic> uiHandAnimation;
    Ref<TextBackGroundAdjuster> dialogBox;
    Ref<Text> dialogText;
    Ref<Text> floatText;
    Ref<Image> imageMask;
    /// The veil's own copy of its material.
    std::shared_ptr<Material> mat;

    Sequence handSeq;
    Routine currentFade;
    /// The hole; without width or height there is none.
    Rect blockBounds{};
    float targetAlpha = 0;
    float currentAlpha = 0;
    bool isTouchingStartInArea = false;
    bool IsTouchingInArea = false;
    bool _isBlockingAll = false;
};

}  // namespace hx
