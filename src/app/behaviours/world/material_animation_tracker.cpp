/*
 * Resolves the property and obtains a private material once in `Start`, then writes the chosen
 * field to it in each update. Without a renderer or an image, updates do nothing.
 */
#include "app/behaviours/world/material_animation_tracker.h"

#include "engine/render/renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace hx {

REGISTER_COMPONENT(MaterialAnimationTracker);

void MaterialAnimationTracker::Describe(Fields& fields) {
    fields("materialPropertyName", materialPropertyName)("propertyType", propertyType);
    fields("floatValue", floatValue)("vectorValue", vectorValue);
    fields("targetRenderer", targetRenderer)("targetImage", targetImage);
}

void MaterialAnimationTracker::Start() {
    // Looked up once, so changing the name afterwards has no effect.
    _shaderPropertyId = ShaderPropertyId(materialPropertyName);
    if (!targetRenderer && !targetImage) {
        targetRenderer = GetComponent<Renderer>();
        targetImage = GetComponent<Image>();
    }

    // When both targets are present, the renderer wins and the image is left alone.
    if (targetRenderer) {
        _targetMaterial = targetRenderer->OwnMaterial();
    } else if (targetImage) {
        const auto shared = targetImage->GetMaterial();
        // Cloning keeps the animation from showing on whatever else uses the shared material.
        _targetMaterial = shared ? shared->Clone() : std::make_shared<Material>();
        targetImage->SetMaterial(_targetMaterial);
    }
}

void MaterialAnimationTracker::Update() {
    if (!_targetMaterial) return;
    if (IsVectorProperty()) _targetMaterial->SetVector(_shaderPropertyId, vectorValue);
    if (IsFloatProperty()) _targetMaterial->SetFloat(_shaderPropertyId, floatValue);
}

}  // namespace hx
