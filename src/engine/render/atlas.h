#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/compressed_image.h"
#include "engine/render/texture.h"

namespace hx {

/// Packs pictures into a few large textures in the order in which they are first drawn. Art that is never seen is
/// never expanded, and art that is seen together ends up on the same page whatever folder it came from.
class Atlas {
public:
    /// Not a power of two, like the textures of large pictures: a software driver compiles its shaders anew for every
    /// mixture of the two kinds.
    static constexpr int PAGE_SIZE = 2040;

    /// The one that all sprites share. Main thread only.
    static Atlas& Shared();

    /// A small picture keeps its place for good, and an equal one gets the same place, so loading art again and again
    /// does not fill pages. A large picture gets a texture of its own, which lives as long as the region.
    TextureRegion Place(const std::shared_ptr<const CompressedImage>& image);

private:
    /// A row of cells of about one height.
    struct Shelf {
        std::shared_ptr<Texture> page;
        Int2 nextCell;
        int height;
    };

    /// Orders pictures by content.
    struct ByContent {
        bool operator()(const std::shared_ptr<const CompressedImage>& left,
                        const std::shared_ptr<const CompressedImage>& right) const;
    };

    Shelf& ShelfFor(Int2 cellSize);
    Shelf& OpenShelf(int height);

    std::vector<Shelf> _shelves;
    std::map<std::shared_ptr<const CompressedImage>, TextureRegion, ByContent> _placed;
};

}  // namespace hx
