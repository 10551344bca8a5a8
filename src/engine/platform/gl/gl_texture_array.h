#pragma once

#include <cstdint>
#include <memory>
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

    /// Protects the texture's layer, if it has one, from being taken until every other layer has been.
    void Keep(const std::shared_ptr<const Texture>& texture);
    /// Brings the texture's copy up to date and returns its layer. A newcomer takes the layer unused for longest.
    int Load(const std::shared_ptr<const Texture>& texture);

private:
    struct Layer {
        std::weak_ptr<const Texture> texture;
        size_t uploadedPatches = 0;
        int64_t lastUse = 0;
    };

    Layer* Find(const std::shared_ptr<const Texture>& texture);

    unsigned _name = 0;
    std::vector<Layer> _layers;
    int64_t _uses = 0;
};

}  // namespace hx
