/*
 * Draws the tutorial's dark mask with its hole, the moving hand and the texts, and decides which
 * touches the mask takes. MaskRect sets the hole twice, in the material for drawing and in
 * blockBounds for input, while SetMaskRect changes the drawing alone. The raycast test records
 * whether the touch lies in the hole, and Update uses that to fade the darkness. Clear ends the
 * animations and undoes the mask before the next use.
 */
#include "tutorial/tutorial_view.h"

#include <algorithm>

#include "app/util/utils_screen.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/text/rich_text_auto_sizer.h"
#include "ui/framework/text/text_back_ground_adjuster.h"

namespace hx {
namespace {

constexpr float DARKNESS = 0.6f;
constexpr float FADE_PER_SECOND = 2;
constexpr float BORDER_START = 1500;
constexpr float BORDER_PER_SECOND = 4000;
constexpr float MOVE_HAND_SCALE = 2;
constexpr float GRAB_SECONDS = 0.25f;
constexpr float DRAG_SECONDS = 1;
constexpr float RELEASE_SECONDS = 0.3f;
constexpr float DIALOG_SIDE_MARGIN = 16;

Vec2 ScreenExtent() { return Vec2(VirtualScreen::Size()); }

// Measures inwards from the named corner or edge, with the origin at the bottom left. On a 1080 by
// 1920 screen, Bottom with {0, 350} gives {540, 350} and TopRight with {100, 50} gives {980,
// 1870}.
Vec2 ToScreenPoint(Vec2 position, TutorialView::DialogAlign align) {
    const Vec2 screen = ScreenExtent();
    using enum TutorialView::DialogAlign;
    switch (align) {
        case BottomRight: return {screen.x - position.x, position.y};
        case TopLeft: return {position.x, screen.y - position.y};
        case TopRight: return screen - position;
        case Center: return position + screen / 2.0f;
        case Top: return {screen.x / 2 - position.x, screen.y - position.y};
        case Bottom: return {screen.x / 2 - position.x, position.y};
        case BottomLeft:
        case AbsolutePosition: break;
    }
    return position;
}

}  // namespace

REGISTER_COMPONENT(TutorialView);

Vec2 TutorialView::CenterOf(const RectTransform& widget) { return widget.ScreenRect().Center(); }

void TutorialView::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("uiHand", uiHand)("uiHandAnimation", uiHandAnimation)("dialogBox", dialogBox)("dialogText", dialogText);
    fields("floatText", floatText)("imageMask", imageMask);
}

void TutorialView::OnInitStart() {
    // A copy of its own, so that the changes made here do not reach other users of the material.
    mat = imageMask->GetMaterial()->Clone();
    imageMask->SetMaterial(mat);
}

void TutorialView::Update() {
    // Kept from the first moment of the touch, so sliding into the hole later does not fade the
    // mask.
    if (Utils::IsTouchBegan()) isTouchingStartInArea = IsTouchingInArea;
    if (targetAlpha == 0) return;

    const float step = FADE_PER_SECOND * Time::Delta();
    if (!Utils::IsTouching()) {
        currentAlpha = MoveTowards(currentAlpha, targetAlpha, step);
    } else if (isTouchingStartInArea) {
        // A touch begun in the hole fades the darkness out, from 0.6 in 0.3 seconds; one begun
        // outside leaves it as it is.
        currentAlpha = MoveTowards(currentAlpha, 0, step);
    }
    mat->SetFloat(ShaderProperty::Alpha, currentAlpha);
}

void TutorialView::MaskRect(Vec2 position, Vec2 size, bool isDark) {
    _isBlockingAll = false;
    blockBounds = {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y};
    // The centre is passed as a share of the screen and the size as it is. On a 1000 by 2000
    // screen, a hole of 70 at {500, 500} gives {0.5, 0.25, 70, 70}.
    SetMaskRect({position / ScreenExtent(), size}, isDark);
}

void TutorialView::MaskRectTransform(const RectTransform& rectTransform, bool isDark) {
    MaskRect(CenterOf(rectTransform), rectTransform.BoundsIn(GetTransform()).Size(), isDark);
}

void TutorialView::SetMaskRect(Vec4 cutoutRect, bool isDark) {
    targetAlpha = currentAlpha = isDark ? DARKNESS : 0;
    mat->SetVector(ShaderProperty::CutoutRect, cutoutRect);
    mat->SetFloat(ShaderProperty::Alpha, currentAlpha);
    mat->SetFloat(ShaderProperty::BorderPixel, std::min(cutoutRect.z, cutoutRect.w));
}

void TutorialView::ClearMaskRect() {
    _isBlockingAll = false;
    // Empty bounds mean that every point is clickable.
    blockBounds = {};
    SetMaskRect({0, 0, 1, 1}, false);
}

void TutorialView::BlockAllInput() {
    // Goes first, because it also resets _isBlockingAll.
    ClearMaskRect();
    _isBlockingAll = true;
}

void TutorialView::PlayBorderFade() {
    // Two routines would otherwise write the border in turn.
    currentFade.Stop();
    const Vec4 hole = mat->GetVector(ShaderProperty::CutoutRect);
    currentFade = CloseBorder(std::min(hole.z, hole.w));
}

Routine TutorialView::CloseBorder(float target) {
    for (float border = BORDER_START; border > target;) {
        border -= BORDER_PER_SECOND * Time::Delta();
        mat->SetFloat(ShaderProperty::BorderPixel, border);
        co_await NextFrame();
    }
    mat->SetFloat(ShaderProperty::BorderPixel, target);
}

void TutorialView::PlaceHand(Vec2 position) const {
    uiHand->GetObject().SetActive(true);
    uiHand->SetPosition({position, 0});
}

void TutorialView::PlayHand(std::string_view clip, bool loop) const { uiHandAnimation->Tracks().Play(0, clip, loop); }

void TutorialView::ShowClick(Vec2 pos) {
    PlaceHand(pos);
    // Callers repeat this as a target moves; the clip must not restart each time.
    if (!isPlayingClick) PlayHand("click", true);
    isPlayingClick = true;
}

void TutorialView::HideClick() {
    uiHandAnimation->GetSkeleton().SetToSetupPose();
    uiHandAnimation->Tracks().Clear();
    uiHandAnimation->GetTransform().SetLocalScale(VEC_ONE);
    uiHand->GetObject().SetActive(false);
    isPlayingClick = false;
}

void TutorialView::ShowMovePlayerHand(Vec2 pos) {
    PlaceHand(pos);
    PlayHand("zhiyin", true);
    uiHandAnimation->GetTransform().SetLocalScale(VEC_ONE * MOVE_HAND_SCALE);
    // A hole of no size darkens the whole screen, but blockBounds is untouched, so the clickable
    // area stays the same.
    SetMaskRect(Vec4(0), true);
    isPlayingClick = false;
}

void TutorialView::PlayHandDragAnimation(Vec2 from, Vec2 to) {
    ClearDragAnim();
    isPlayingDrag = true;
    PlaceHand(from);

    const auto slide = [this, from, to](float progress) { uiHand->SetPosition({from + (to - from) * progress, 0}); };
    handSeq = Sequence(*this);
    handSeq.AppendCallback([this, slide] {
        // Each loop of 0.25 + 1 + 0.3 = 1.55 seconds starts by putting the hand back.
        slide(0);
        PlayHand("drag_before", false);
    });
    handSeq.AppendInterval(GRAB_SECONDS);
    handSeq.AppendCallback([this] { PlayHand("drag_judge", false); });
    handSeq.Append(tween::To(*this, 0, 1, DRAG_SECONDS, slide).SetEase(Ease::InOutCubic));
    handSeq.AppendCallback([this] { PlayHand("drag_after", false); });
    handSeq.AppendInterval(RELEASE_SECONDS);
    handSeq.SetLoops(Tween::FOREVER);
}

void TutorialView::ClearDragAnim() {
    handSeq.Kill();
    handSeq = {};
    isPlayingDrag = false;
}

void TutorialView::ShowDialog(std::string text, Vec2 position, DialogAlign align) {
    dialogText->SetText(std::move(text));
    dialogBox->GetObject().SetActive(true);
    dialogText->GetObject().GetComponent<RichTextAutoSizer>()->AdjustTextSize();
    dialogBox->UpdateTextSize();

    const Ref<RectTransform> box = RectOf(dialogBox->GetObject());
    const float reach = box->ScreenRect().Size().x / 2 + DIALOG_SIDE_MARGIN;
    Vec2 point = ToScreenPoint(position, align);
    // On a 1080 wide screen a box of 400 has a reach of 216, so x is kept between 216 and 864. If
    // the box is too wide for both margins, max comes last and the left one wins.
    point.x = std::max(reach, std::min(point.x, ScreenExtent().x - reach));
    box->SetPosition({point, 0});
}

void TutorialView::HideDialog() const { dialogBox->GetObject().SetActive(false); }

void TutorialView::ShowFloatText(std::string text) const {
    floatText->GetObject().SetActive(true);
    floatText->SetText(std::move(text));
}

void TutorialView::HideFloatText() const { floatText->GetObject().SetActive(false); }

void TutorialView::Clear() {
    ClearDragAnim();
    ClearMaskRect();
    HideClick();
    HideDialog();
    isTouchingStartInArea = false;
    currentFade.Stop();
}

bool TutorialView::IsInClickableArea(Vec2 screenPosition) const {
    if (_isBlockingAll) return false;
    const Vec2 size = blockBounds.Size();
    return size.x == 0 || size.y == 0 || blockBounds.Contains(screenPosition);
}

bool TutorialView::IsRaycastLocationValid(Vec2 screenPoint) {
    if (!canMaskInput) return false;
    IsTouchingInArea = IsInClickableArea(screenPoint);
    // True means that the overlay takes the touch, and false lets it through to what lies below.
    return !IsTouchingInArea;
}

}  // namespace hx
