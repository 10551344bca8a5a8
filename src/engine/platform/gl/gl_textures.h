#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/platform/gl/gl_texture_array.h"
#include "engine/render/draw_list.h"

namespace hx {

/// The device's copies of the textures in use. Pages are layers of one array, so that a draw call can mix them freely;
/// any other texture is an array of one layer, which answers for every layer that a shader asks for.
class GlTextures {
public:
    GlTextures();

    /// Begins a frame: brings the copies of the list's textures up to date, and returns the layer of each page.
    std::vector<float> Load(const DrawList& list);
    /// Binds the texture, or the pages when it is null.
    void Bind(const std::shared_ptr<const Texture>& texture);

    /// Frees the copies of the textures, other than pages, that are gone or have not been drawn for a while.
    void DropUnused();

private:
    struct Single {
        explicit Single(Int2 size) : array(size, 1) {}

        GlTextureArray array;
        int64_t lastFrame = 0;
    };

    GlTextureArray& SingleOf(const std::shared_ptr<const Texture>& texture);

    std::unique_ptr<GlTextureArray> _pages;
    std::map<std::weak_ptr<const Texture>, Single, std::owner_less<>> _singles;
    int64_t _frame = 0;
    int _mostPages = 0;
};

}  // namespace hx
