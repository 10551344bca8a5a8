#pragma once

#include <map>
#include <memory>

#include "engine/render/texture.h"

namespace hx {

/// The device's copies of the textures it has drawn. Needs a current GL context throughout.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// Binds the texture to a slot, first uploading the patches that the device has not seen.
    void Bind(int slot, const std::shared_ptr<const Texture>& texture);

    /// Frees the copies of the textures that no longer exist.
    void DropExpired();

private:
    struct Copy {
        unsigned name = 0;
        size_t uploadedPatches = 0;
    };

    std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> _copies;
};

}  // namespace hx
