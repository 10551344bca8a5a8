/*
 * Ties a renderer's life to its slot in the render system and keeps the look it draws with.
 * Enabling takes a slot, disabling only marks it, and destruction empties it. `_listing` is the
 * shared state: the render system writes it, and the hooks that need a slot check it first.
 */
#include "engine/render/renderer.h"

#include <limits>
#include <utility>

#include "engine/core/error.h"
#include "engine/render/render_system.h"

namespace hx {

void Renderer::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("material", _material)("values", _overrides);
}

// The length is rounded up to whole lines: 100 bytes give (100 + 63) / 64 = 2.
void Renderer::DrawsFrom(const void* first, size_t bytes) {
    constexpr size_t LINE = 64;
    const auto offset = reinterpret_cast<const char*>(first) - reinterpret_cast<const char*>(this);
    if (offset < 0 || offset > std::numeric_limits<uint16_t>::max()) throw Error("Drawing reads outside the renderer");
    _drawnFrom = static_cast<uint16_t>(offset);
    _drawnLines = static_cast<uint16_t>((bytes + LINE - 1) / LINE);
}

void Renderer::SetMaterial(AssetPtr<Material> material) {
    _material = std::move(material);
    // Handing back the renderer's own copy keeps it; with another material the next `OwnMaterial`
    // clones afresh.
    if (_material != _ownMaterial) _ownMaterial.reset();
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!_ownMaterial) {
        _ownMaterial = _material ? _material->Clone() : std::make_shared<Material>();
        _material = _ownMaterial;
    }
    return _ownMaterial;
}

const Look& Renderer::OwnLook() const {
    const Material* material = _material.get();
    // The address of the overrides is compared too: in a copied renderer `_kept` still points at
    // the source's, so the copy builds its own look.
    const bool isKept = _kept.overrides == &_overrides && _kept.overridesVersion == _overrides.Version() &&
                        _kept.material == material &&
                        (!material || (_kept.materialVersion == material->Version() &&
                                       _kept.shading == material->shading && _kept.additive == material->additive));
    if (!isKept) {
        _kept = {.material = material,
                 .materialVersion = material ? material->Version() : 0,
                 .shading = material ? material->shading : Shading::Sprite,
                 .additive = material && material->additive,
                 .overrides = &_overrides,
                 .overridesVersion = _overrides.Version(),
                 .look = Look::Of(material, &_overrides)};
    }
    // A later rebuild overwrites this same look in place.
    return _kept.look;
}

Renderer::~Renderer() {
    // Destroying the object unlists it first; this is for memory that goes without that, as no listing may outlive it.
    if (_listing != NOT_LISTED) RenderSystem::Instance().Forget(*this);
}

void Renderer::OnEnable() { RenderSystem::Instance().Add(*this); }

void Renderer::OnDisable() {
    if (_listing != NOT_LISTED) RenderSystem::Instance().SwitchOff(*this);
}

void Renderer::OnDestroy() {
    // This resets `_listing`, so the destructor then finds nothing left to drop.
    if (_listing != NOT_LISTED) RenderSystem::Instance().Forget(*this);
}

void Renderer::BoundsChanged() {
    // Without a slot there is nothing to forget, as a new listing starts with its bounds unknown.
    if (_listing != NOT_LISTED) RenderSystem::Instance().ForgetBounds(*this);
}

}  // namespace hx
