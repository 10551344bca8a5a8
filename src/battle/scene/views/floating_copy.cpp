/*
 * Builds a half-transparent duplicate of a UI object and moves it with the pointer. Create must
 * come before the move and shrink calls, which use the stored rect unchecked; it also replaces an
 * earlier copy.
 */
#include "battle/scene/views/floating_copy.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/ui_element.h"

namespace hx {
namespace {

constexpr Vec2 MIDDLE{0.5f, 0.5f};
constexpr Vec2 OUT_OF_SIGHT{-5000, -5000};
constexpr float PALE_ALPHA = 0.5f;
constexpr float PALING_SECONDS = 0.3f;
constexpr float LEAST_SCALE = 0.6f;
constexpr float PIXELS_TO_VANISH = 1000;

}  // namespace

GameObject& FloatingCopy::Create(const GameObject& original, Transform& parent) {
    Destroy();
    const std::shared_ptr<GameObject> copy = original.CloneDetached();
    // Done while the copy is detached, so its views are already disabled when it joins the parent.
    for (const auto& view : copy->GetComponentsInChildren<UIElement>(true)) view->SetEnabled(false);
    GameObject::Place(copy, parent);
    copy->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    for (const auto& image : copy->GetComponentsInChildren<Image>(true)) {
        // An image at alpha 0.3 stays there, while an opaque one fades to 0.5.
        tween::Fade(Ref<Graphic>(image), std::min(image->GetColor().a, PALE_ALPHA), PALING_SECONDS);
    }

    _rect = RectOf(*copy);
    _rect->SetAnchors(MIDDLE, MIDDLE);
    _rect->SetPivot(MIDDLE);
    _rect->SetSize(RectOf(original)->Size());
    _rect->SetLocalScale(VEC_ONE);
    MoveOutOfSight();
    return *copy;
}

void FloatingCopy::MoveTo(Vec2 screenPoint) const {
    _rect->SetLocalPosition(Vec3(_rect->ParentRect()->ScreenToLocalPoint(screenPoint), 0));
}

void FloatingCopy::MoveOutOfSight() const { _rect->SetAnchoredPosition(OUT_OF_SIGHT); }

void FloatingCopy::ShrinkWith(float distance) const {
    // A pull of 200 pixels gives 0.8; from 400 pixels on, the scale stays at 0.6.
    const float scale = Clamp(1 - distance / PIXELS_TO_VANISH, LEAST_SCALE, 1.f);
    _rect->SetLocalScale({scale, scale, 1});
}

void FloatingCopy::Destroy() {
    if (const Ref<RectTransform> rect = std::exchange(_rect, nullptr)) rect->GetObject().Destroy();
}

}  // namespace hx
