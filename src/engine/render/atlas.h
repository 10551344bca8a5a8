#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/compressed_image.h"
#include "engine/render/texture.h"

namespace hx {

/// Packs pictures into texture pages in the order in which they are first drawn. Art that is never seen is
/// never expanded, and art that is seen together ends up on the same page whatever folder it came from.
class Atlas {
public:
    /// The one that all sprites share. Main thread only.
    static Atlas& Shared();

    /// Whether a picture of that size gets a texture of its own.
    static bool IsLarge(Int2 imageSize);

    /// A small picture keeps its place for good, and an equal one gets the same place, so loading art again and again
    /// does not fill pages. A large picture gets a texture of its own, which lives as long as the region; `early`, if
    /// given, unpacks it.
    TextureRegion Place(const std::shared_ptr<const CompressedImage>& image,
                        std::shared_ptr<const EarlyPixels> early = nullptr);

private:
    /// A row of cells of about one height.
    struct Shelf {
        std::shared_ptr<Texture> page;
        Int2 nextCell;
        int height;
    };

    struct Page {
        std::shared_ptr<Texture> texture = std::make_shared<Texture>();
        int usedHeight = 0;
    };

    /// Orders pictures by content.
    struct ByContent {
        bool operator()(const std::shared_ptr<const CompressedImage>& left,
                        const std::shared_ptr<const CompressedImage>& right) const;
    };

    Shelf& ShelfFor(Int2 cellSize);
    Shelf& OpenShelf(int height);

    std::vector<Page> _pages;
    std::vector<Shelf> _shelves;
    std::map<std::shared_ptr<const CompressedImage>, TextureRegion, ByContent> _placed;
};

}  // namespace hx
