#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace hx {

/// A device texture whose layers hold copies of textures of one size. Needs a current GL context throughout.
class GlTextureArray {
public:
    GlTextureArray(Int2 size, int layerCount);
    ~GlTextureArray();
    GlTextureArray(const GlTextureArray&) = delete;
    GlTextureArray& operator=(const GlTextureArray&) = delete;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    void Bind() const;

    /// Protects the texture's layer, if it has one, from being taken until every other layer, of this array or any
    /// other, has been.
    void Keep(const std::shared_ptr<const Texture>& texture);
    bool Holds(const std::shared_ptr<const Texture>& texture) const { return Find(texture) != nullptr; }
    /// When the layer that a newcomer would take was last used; uses of all arrays are counted on one clock.
    int64_t LeastRecentUse() const;
    /// The latest use of any layer of any array.
    static int64_t LastUse();
    /// How many of the texture's patches its copy holds; none while it has no layer.
    size_t UploadedPatches(const std::shared_ptr<const Texture>& texture) const;
    /// Brings the texture's copy up to date and returns its layer. A newcomer takes the layer unused for longest.
    /// `ready` holds the levels of the first patches that the copy lacks, made beforehand; those that it leaves empty,
    /// and the rest, are made here.
    int Load(const std::shared_ptr<const Texture>& texture, std::span<const std::vector<Image32>> ready = {});

private:
    struct Layer {
        std::weak_ptr<const Texture> texture;
        size_t uploadedPatches = 0;
        int64_t lastUse = 0;
    };

    Layer* Find(const std::shared_ptr<const Texture>& texture);
    const Layer* Find(const std::shared_ptr<const Texture>& texture) const;

    unsigned _name = 0;
    std::vector<Layer> _layers;
};

}  // namespace hx
