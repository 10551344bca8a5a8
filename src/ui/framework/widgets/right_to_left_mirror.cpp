/*
 * Compares the language's direction with the state of the layout on each enabling, and mirrors
 * when they differ. Mirroring is its own inverse, so the same steps also restore the first layout.
 */
#include "ui/framework/widgets/right_to_left_mirror.h"

#include "app/language/language_tools.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace hx {
namespace {

void MirrorRowOf(const GameObject& object) {
    if (const auto row = object.GetComponent<LayoutGroup>()) row->MirrorHorizontally();
}

}  // namespace

REGISTER_COMPONENT(RightToLeftMirror);

void RightToLeftMirror::Describe(Fields& fields) { fields("whole", whole); }

/// A pooled view may come back in another language than the one that it was first laid out in.
void RightToLeftMirror::OnEnable() {
    if (_isMirrored != LanguageTools::Instance().ReadsRightToLeft()) Mirror();
}

void RightToLeftMirror::Mirror() {
    // The flag must change with every mirroring, or the next enabling would turn the layout back.
    _isMirrored = !_isMirrored;
    Transform& transform = GetTransform();
    if (whole) {
        const Vec3 scale = transform.LocalScale();
        transform.SetLocalScale({-scale.x, scale.y, scale.z});
        return;
    }
    // The layout group places the children itself, so reversing its order is enough and their
    // rectangles are left alone.
    if (GetObject().GetComponent<LayoutGroup>()) return MirrorRowOf(GetObject());
    for (const auto& child : transform.ChildObjects()) {
        const Ref<RectTransform> rect = RectOf(*child);
        // Children without a rectangle are skipped.
        if (!rect) continue;
        rect->MirrorAcrossParent();
        MirrorRowOf(*child);
    }
}

}  // namespace hx
