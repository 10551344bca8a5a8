#include "engine/render/renderer.h"

#include <utility>

#include "engine/render/render_system.h"

namespace hx {

void Renderer::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("material", _material)("values", _overrides);
}

void Renderer::SetMaterial(AssetPtr<Material> material) {
    _material = std::move(material);
    if (_material != _ownMaterial) _ownMaterial.reset();
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!_ownMaterial) {
        _ownMaterial = _material ? _material->Clone() : std::make_shared<Material>();
        _material = _ownMaterial;
    }
    return _ownMaterial;
}

void Renderer::OnEnable() { RenderSystem::Instance().Add(*this); }

}  // namespace hx
