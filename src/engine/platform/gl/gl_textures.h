#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/platform/gl/gl_texture_array.h"
#include "engine/render/draw_list.h"

namespace hx {

/// Where a page of a frame lies on the device: a layer of one of the page arrays.
struct PagePlace {
    int array = 0;
    float layer = 0;
};

/// The device's copies of the textures in use. Pages are layers of a few arrays of equal size, so that a draw call
/// can mix the pages of one array freely; any other texture is an array of one layer, which answers for every layer
/// that a shader asks for. More pages add an array and leave the others as they are: a software driver clears a new
/// array at once, which takes about as long per layer as a frame has for everything.
class GlTextures {
public:
    GlTextures();

    /// Begins a frame: brings the copies of the list's textures up to date, and returns the place of each page.
    std::vector<PagePlace> Load(const DrawList& list);
    /// Binds the texture.
    void Bind(const std::shared_ptr<const Texture>& texture);
    /// Binds a page array.
    void BindPages(int array) const;

    /// Frees the copies of the textures, other than pages, that are gone or have not been drawn for a while.
    void DropUnused();

private:
    struct Single {
        explicit Single(Int2 size) : array(size, 1) {}

        GlTextureArray array;
        int64_t lastFrame = 0;
    };

    int PageLayers() const;
    /// Adds arrays until they hold more layers than that.
    void GrowBeyond(int layers);
    /// The array that holds the page, or else the one whose layer a newcomer should take: the one that holds most of
    /// the frame's pages, if the frame leaves a layer of it unused, so that the frame's batches break into as few draw
    /// calls as they can; otherwise the one whose layer is unused for longest. `frameStart` is the last use before
    /// the frame's.
    GlTextureArray& PagesFor(const std::shared_ptr<const Texture>& page,
                             std::span<const std::shared_ptr<const Texture>> framePages, int64_t frameStart);
    GlTextureArray& SingleOf(const std::shared_ptr<const Texture>& texture);

    std::vector<std::unique_ptr<GlTextureArray>> _pages;
    std::map<std::weak_ptr<const Texture>, Single, std::owner_less<>> _singles;
    int64_t _frame = 0;
    int _mostPages = 0;
};

}  // namespace hx
