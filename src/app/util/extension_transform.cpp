/*
 * Changes scene objects in place: visibility, layers, drawing order, children and placement. The
 * functions keep no state of their own, and the constant anchor table is the only data they share.
 * The reset functions return the transform they were given, which lets Reset and ResetLocal be
 * built by nesting the single steps. SetAnchor picks its anchors from the table by enumerator
 * value, so the table and AnchorType must stay in the same order.
 */
#include "app/util/extension_transform.h"

#include <array>

#include "app/base/game_define.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/core/error.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace hx {
namespace {

// Fractions of the parent's size, with y = 1 at the top. Equal corners pin to a point, and corners
// that differ on an axis stretch along it: StretchTop, index 9, runs from (0, 1) to (1, 1), the
// whole top edge.
struct Anchors {
    Vec2 min;
    Vec2 max;
};

/// By `AnchorType`.
constexpr std::array<Anchors, 16> ANCHOR_PRESETS{{
    {{0, 1}, {0, 1}},
    {{0.5f, 1}, {0.5f, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}},
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},
    {{0.5f, 0}, {0.5f, 0}},
    {{1, 0}, {1, 0}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{0.5f, 0}, {0.5f, 1}},
    {{1, 0}, {1, 1}},
    {{0, 0}, {1, 1}},
}};

// A new layer name must be added here before SwapLayer accepts it. The match is exact, including
// case.
int LayerNamed(std::string_view name) {
    if (name == "Default") return GameDefine::LAYER_DEFAULT;
    if (name == "Terrian") return GameDefine::LAYER_TERRIAN;
    throw Error("There is no layer named {0}", name);
}

}  // namespace

void Extension::SetVisible(const Ref<GameObject>& obj, bool isVisible) {
    if (obj) obj->SetActive(isVisible);
}

void Extension::SetOrder(const Ref<Canvas>& canvas, int order) {
    if (canvas) canvas->sortingOrder = order;
}

void Extension::SetRaycastTarget(const Ref<Graphic>& image, bool isEnable) {
    if (image) image->SetRaycastTarget(isEnable);
}

void Extension::SwapLayer(GameObject& obj, std::string_view layerName, bool containsChildren) {
    // The name is resolved before anything is assigned, so an unknown one throws at the root and
    // leaves the whole tree unchanged.
    obj.layer = LayerNamed(layerName);
    if (!containsChildren) return;
    // The default for containsChildren is true, so the recursion goes all the way down.
    for (const auto& child : obj.GetTransform().ChildObjects()) SwapLayer(*child, layerName);
}

void Extension::SetOrderInLayer(GameObject& obj, int baseOrder) {
    for (const Ref<SpriteRenderer>& sprite : obj.GetComponentsInChildren<SpriteRenderer>()) {
        // Three sprites with a baseOrder of 10 get 10, 9 and 8, in the order in which the search
        // returns them.
        sprite->sortingOrder = baseOrder--;
    }
}

void Extension::SetOrderInLayer(GameObject& obj, int order, int fixedOrder) {
    if (const auto skeleton = obj.GetComponentInChildren<SkeletonAnimation>()) {
        // The sum is what GetOrderInLayer later returns; the two parts cannot be told apart again.
        skeleton->sortingOrder = order + fixedOrder;
    }
}

int Extension::GetOrderInLayer(GameObject& obj) {
    const auto skeleton = obj.GetComponentInChildren<SkeletonAnimation>();
    // A result of 0 can also be a real order, so it does not prove that there is no skeleton.
    return skeleton ? skeleton->sortingOrder : 0;
}

void Extension::DestroyChildren(Transform& transform, bool isImmediate) {
    // The loop walks a copy of the list, so children that leave the parent during immediate
    // destruction do not disturb it.
    const std::vector<Ref<Transform>> children = transform.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Destroying one child may have destroyed another, which leaves its reference empty.
        if (!*child) continue;
        if (isImmediate) {
            (*child)->GetObject().DestroyImmediate();
        } else {
            (*child)->GetObject().Destroy();
        }
    }
}

std::vector<Ref<Transform>> Extension::GetChildList(const Ref<Transform>& trans, bool includeInactive) {
    if (!trans) return {};
    std::vector<Ref<Transform>> children = trans->Children();
    if (!includeInactive) {
        // This filters the local copy; the transform keeps all its children.
        std::erase_if(children, [](const Ref<Transform>& child) { return !child->GetObject().IsActiveInHierarchy(); });
    }
    return children;
}

RectTransform& Extension::ResetAnchor(RectTransform& rectTransform) {
    rectTransform.SetAnchors({0, 0}, {1, 1});
    // The offsets are not set here, unlike in SetAnchor.
    rectTransform.SetAnchoredPosition({0, 0});
    return rectTransform;
}

void Extension::SetAnchorPosition(RectTransform& rectTransform, Vec2 position, bool isAccumulation) {
    // With accumulation, (3, 0) moves a rectangle at (10, 5) to (13, 5).
    rectTransform.SetAnchoredPosition(isAccumulation ? rectTransform.AnchoredPosition() + position : position);
}

// The innermost call runs first: position, then rotation, then scale.
Transform& Extension::Reset(Transform& transform) { return ResetLocalScale(ResetRotation(ResetPosition(transform))); }

Transform& Extension::ResetLocal(Transform& transform) {
    return ResetLocalScale(ResetLocalRotation(ResetLocalPosition(transform)));
}

Transform& Extension::ResetPosition(Transform& transform) {
    transform.SetPosition(VEC_ZERO);
    return transform;
}

Transform& Extension::ResetRotation(Transform& transform) {
    transform.SetRotation(QUAT_IDENTITY);
    return transform;
}

Transform& Extension::ResetLocalPosition(Transform& transform) {
    transform.SetLocalPosition(VEC_ZERO);
    return transform;
}

Transform& Extension::ResetLocalRotation(Transform& transform) {
    transform.SetLocalRotation(QUAT_IDENTITY);
    return transform;
}

Transform& Extension::ResetLocalScale(Transform& transform) {
    transform.SetLocalScale(VEC_ONE);
    return transform;
}

Ref<GameObject> EngineObjectExtention::Clone(GameObject& original, const Ref<Transform>& parent, bool active) {
    Ref<GameObject> copy = original.Clone(parent);
    // This replaces whatever active state the copy starts with, so an inactive original can give
    // an active copy.
    copy->SetActive(active);
    return copy;
}

void EngineObjectExtention::SetAnchor(RectTransform& rectTransform, AnchorType anchor) {
    // A value outside the table keeps the present anchors, but the offsets below are still zeroed.
    if (const auto index = static_cast<size_t>(anchor); index < ANCHOR_PRESETS.size()) {
        rectTransform.SetAnchors(ANCHOR_PRESETS[index].min, ANCHOR_PRESETS[index].max);
    }
    rectTransform.SetOffsetMin({0, 0});
    rectTransform.SetOffsetMax({0, 0});
}

}  // namespace hx
