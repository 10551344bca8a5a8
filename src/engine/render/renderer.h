#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/render/look.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Camera;
class DrawList;

/// Back to front; the values are the layers' ids. Only `Terrian` and `Default` take the scene's light and weather.
enum class SortingLayer : int { Terrian = -1, Default = 0, Bullet = 1, HPBar = 2, DamageNumber = 3 };

/// What a renderer draws with.
struct DrawContext {
    DrawList& list;
    const Camera& camera;
    const Look& look;
};

/// A component that cameras draw while it is enabled: by sorting layer, then by sorting order, then in the order in
/// which they were enabled. A subclass that overrides `Describe`, `OnEnable`, `OnDisable` or `OnDestroy` calls this
/// class's too.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    void Describe(Fields& fields) override;

    /// May be null, which draws plainly.
    const AssetPtr<Material>& SharedMaterial() const { return _material; }
    void SetMaterial(AssetPtr<Material> material);
    /// This renderer's own copy of its material, made on first use. Never null.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Values that win over the material's, for this renderer alone. Setting one leaves the others as they are.
    ShaderValues& Overrides() { return _overrides; }
    const ShaderValues& Overrides() const { return _overrides; }

    /// What the material and the overrides make of the drawing, before the scene's light. Good until either changes.
    const Look& OwnLook() const;

    /// The part of the object's own plane that holds the drawing, for culling; none when it is not known.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// Called only when in view, and several times in a frame when outlined. It must not change the scene.
    virtual void Draw(const DrawContext& context) = 0;
    /// Asks the memory, a few drawings ahead, for what `Draw` reads beyond the renderer's first lines, as told by
    /// `DrawsFrom`. Returns whether there was any: a drawing that reads so much is worth asking for its transform too.
    bool FetchForDrawing() const {
        constexpr size_t LINE = 64;
        const char* first = reinterpret_cast<const char*>(this) + _drawnFrom;
        for (size_t line = 0; line < _drawnLines; ++line) __builtin_prefetch(first + line * LINE);
        return _drawnLines > 0;
    }

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Whether the renderer calls BoundsChanged whenever LocalBounds would give something else. Then its bounds in
    /// the world are kept from frame to frame while its transform stays; otherwise they are worked out every frame.
    virtual bool TellsBoundsChanges() const { return false; }
    void BoundsChanged();
    /// Tells that drawing reads these bytes of the renderer's own, beyond its first lines. They are kept as an offset,
    /// so that a copy tells of its own.
    void DrawsFrom(const void* first, size_t bytes);

private:
    friend class RenderSystem;

    static constexpr int NOT_LISTED = -1;

    /// The look, and what it was made of. Most renderers keep their values for many frames.
    struct KeptLook {
        const Material* material = nullptr;
        uint64_t materialVersion = 0;
        Shading shading = Shading::Sprite;
        bool additive = false;
        const ShaderValues* overrides = nullptr;
        uint64_t overridesVersion = 0;
        Look look;
    };

    /// Its place among the render system's listed renderers.
    int _listing = NOT_LISTED;
    /// What `DrawsFrom` told: bytes from the renderer's start, and lines.
    uint16_t _drawnFrom = 0;
    uint16_t _drawnLines = 0;
    AssetPtr<Material> _material;
    std::shared_ptr<Material> _ownMaterial;
    ShaderValues _overrides;
    mutable KeptLook _kept;
};

}  // namespace hx
