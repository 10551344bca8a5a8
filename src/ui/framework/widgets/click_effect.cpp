/*
 * Clones the template under the root at the point where finger 0 lands, and destroys the clone
 * after the length of the template's first clip. Start reads that length once, and each touch runs
 * its own task, so effects may overlap.
 */
#include "ui/framework/widgets/click_effect.h"

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/input/input.h"
#include "engine/scene/waits.h"

namespace hx {

REGISTER_COMPONENT(ClickEffect);

void ClickEffect::Describe(Fields& fields) { fields("root", root)("effectTemplate", effectTemplate); }

void ClickEffect::Start() {
    if (const AssetPtr<SkeletonData>& data = effectTemplate->Data()) _effectTime = At(data->clips, 0).length;
}

void ClickEffect::Update() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == 0 && touch.phase == TouchPhase::Began) ShowClickEffect(touch.position);
    }
}

Task<> ClickEffect::ShowClickEffect(Vec2 screenPosition) {
    const Ref<GameObject> effect = effectTemplate->GetObject().Clone(root);
    effect->GetTransform().SetPosition({screenPosition, 0});
    effect->SetActive(true);
    co_await WaitRealtime(_effectTime);
    // The clone may already have been destroyed during the wait.
    if (effect) effect->Destroy();
}

}  // namespace hx
