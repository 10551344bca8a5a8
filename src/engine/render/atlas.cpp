#include "engine/render/atlas.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>
#include <utility>

namespace hx {
namespace {

/// One texel of the smallest reduced copy, so that filtering never reaches a neighbour.
constexpr int PADDING = Texture::ALIGNMENT;
constexpr int TALLEST_SHARED_CELL = 640;
/// Shelf heights are multiples of this, so that pictures of similar heights can share one.
constexpr int SHELF_STEP = 16;
/// A picture may go on a shelf that is this much taller than itself.
constexpr float SHELF_SLACK = 1.4f;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

Int2 CellSize(Int2 imageSize) { return Texture::Aligned(imageSize + 2 * PADDING); }

/// Fills the padding with the nearest edge texel, so that tiles and slices meet without a seam.
Image32 Padded(const Image32& image, Int2 cellSize) {
    Image32 cell(cellSize, COLOR_CLEAR);
    const int width = image.size.x;
    for (int y = 0; y < cellSize.y; ++y) {
        const int row = std::clamp(y - PADDING, 0, image.size.y - 1);
        std::memcpy(cell.Pixel(PADDING, y), image.Pixel(0, row), static_cast<size_t>(width) * Image32::CHANNELS);
        for (int x = 0; x < PADDING; ++x) std::memcpy(cell.Pixel(x, y), image.Pixel(0, row), Image32::CHANNELS);
        for (int x = PADDING + width; x < cellSize.x; ++x) {
            std::memcpy(cell.Pixel(x, y), image.Pixel(width - 1, row), Image32::CHANNELS);
        }
    }
    return cell;
}

TextureRegion WriteCell(const std::shared_ptr<Texture>& texture, Int2 position,
                        const std::shared_ptr<const CompressedImage>& image,
                        std::shared_ptr<const EarlyPixels> early = nullptr) {
    const Int2 cellSize = CellSize(image->size);
    texture->Write({position, cellSize, [image, early = std::move(early), cellSize] {
                        return Padded(early ? early->Take() : image->Expand(), cellSize);
                    }});
    return texture->Region(position + PADDING, image->size);
}

/// No side is a power of two: a software driver compiles its shaders anew for each mixture of sides that are and are
/// not.
std::shared_ptr<Texture> MakeOwnTexture(Int2 cellSize) {
    const auto avoidPowerOfTwo = [](int side) {
        return std::has_single_bit(static_cast<unsigned>(side)) ? side + Texture::ALIGNMENT : side;
    };
    return std::make_shared<Texture>(Int2(avoidPowerOfTwo(cellSize.x), avoidPowerOfTwo(cellSize.y)));
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

bool Atlas::IsLarge(Int2 imageSize) {
    const Int2 cellSize = CellSize(imageSize);
    return cellSize.x > Texture::PAGE_SIZE || cellSize.y > TALLEST_SHARED_CELL;
}

TextureRegion Atlas::Place(const std::shared_ptr<const CompressedImage>& image,
                           std::shared_ptr<const EarlyPixels> early) {
    const Int2 cellSize = CellSize(image->size);
    if (IsLarge(image->size)) return WriteCell(MakeOwnTexture(cellSize), {0, 0}, image, std::move(early));
    if (const auto found = _placed.find(image); found != _placed.end()) return found->second;

    Shelf& shelf = ShelfFor(cellSize);
    const TextureRegion region = WriteCell(shelf.page, shelf.nextCell, image);
    shelf.nextCell.x += cellSize.x;
    _placed.emplace(image, region);
    return region;
}

Atlas::Shelf& Atlas::ShelfFor(Int2 cellSize) {
    const int height = RoundUp(cellSize.y, SHELF_STEP);
    const auto found = std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& shelf) {
        const bool suitsHeight = shelf.height >= height && shelf.height <= height * SHELF_SLACK;
        return suitsHeight && shelf.nextCell.x + cellSize.x <= Texture::PAGE_SIZE;
    });
    return found != _shelves.end() ? *found : OpenShelf(height);
}

Atlas::Shelf& Atlas::OpenShelf(int height) {
    const auto hasRoom = [height](const Page& page) { return page.usedHeight + height <= Texture::PAGE_SIZE; };
    const auto found = std::ranges::find_if(_pages, hasRoom);
    Page& page = found != _pages.end() ? *found : _pages.emplace_back();
    page.usedHeight += height;
    return _shelves.emplace_back(Shelf{page.texture, {0, page.usedHeight - height}, height});
}

bool Atlas::ByContent::operator()(const std::shared_ptr<const CompressedImage>& left,
                                  const std::shared_ptr<const CompressedImage>& right) const {
    return std::tie(left->size.x, left->size.y, left->bytes) < std::tie(right->size.x, right->size.y, right->bytes);
}

}  // namespace hx
