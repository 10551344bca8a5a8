#pragma once

#include <memory>
#include <string>

#include "engine/render/shader_values.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Image;
class Material;
class Renderer;

enum class MaterialPropertyType { Float, Vector4 };

/// Copies one of its own fields, which an animation can drive, into a property of a material in every frame. The
/// material is the renderer's or the image's own copy.
class MaterialAnimationTracker final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    bool IsFloatProperty() const { return propertyType == MaterialPropertyType::Float; }
    bool IsVectorProperty() const { return propertyType == MaterialPropertyType::Vector4; }

    /// When neither is set, they are looked for on the same object.
    Ref<Renderer> targetRenderer;
    Ref<Image> targetImage;
    std::string materialPropertyName;
    MaterialPropertyType propertyType = MaterialPropertyType::Float;
    float floatValue = 0;
    Vec4 vectorValue{1, 1, 1, 1};

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Material> _targetMaterial;
    ShaderProperty _shaderPropertyId{};
};

}  // namespace hx
