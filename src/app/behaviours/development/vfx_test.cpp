/*
 * Creates a copy of the effect under `parent`, places it at `startPos` and moves it to where
 * `endPos` is at that moment.
 */
#include "app/behaviours/development/vfx_test.h"

#include "app/util/extension_transform.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(VFXTest);

void VFXTest::Describe(Fields& fields) {
    fields("effect", effect)("parent", parent)("startPos", startPos)("endPos", endPos)("duration", duration);
    fields.Action("Fly", this, &VFXTest::Fly);
}

void VFXTest::Fly() {
    if (!effect) throw Error("{0} has no effect to fly", Name());
    Transform& flier = effect->Instantiate(parent)->GetTransform();
    flier.SetPosition(startPos->Position());
    // Everything under the parent goes, including a later flight still on its way. The parent is
    // captured by value, so reassigning the field does not redirect the clean-up.
    tween::Move(flier, endPos->Position(), duration).OnComplete([holder = parent] {
        Extension::DestroyChildren(*holder);
    });
}

}  // namespace hx
