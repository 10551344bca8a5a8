/*
 * Copies a sorting layer and an order onto a renderer in `Awake` and whenever `Apply` is called;
 * changing the fields alone does not affect the renderer.
 */
#include "app/behaviours/world/change_sorting_layer.h"

#include "engine/scene/component_registry.h"

namespace hx {

REGISTER_COMPONENT(ChangeSortingLayer);

void ChangeSortingLayer::Describe(Fields& fields) {
    fields("sortingLayerType", sortingLayerType)("orderInLayer", orderInLayer)("meshRenderer", meshRenderer);
}

void ChangeSortingLayer::Apply() {
    if (!meshRenderer) meshRenderer = GetComponent<Renderer>();
    meshRenderer->sortingLayer = GameDefine::GetSortingLayer(sortingLayerType);
    meshRenderer->sortingOrder = orderInLayer;
}

}  // namespace hx
