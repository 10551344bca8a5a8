#include "engine/platform/gl/gl_textures.h"

namespace hx {
namespace {

/// The array starts with this many layers and grows by as many when one frame needs more. Each takes 5 MB, which a
/// software driver clears at once, so spare layers slow the start.
constexpr int LAYER_STEP = 8;
constexpr int FRAMES_KEPT_UNUSED = 3600;

std::unique_ptr<GlTextureArray> MakePageArray(int pageCount) {
    return std::make_unique<GlTextureArray>(Int2(Texture::PAGE_SIZE), (pageCount / LAYER_STEP + 1) * LAYER_STEP);
}

}  // namespace

GlTextures::GlTextures() : _pages(MakePageArray(0)) {}

std::vector<float> GlTextures::LoadPages(std::span<const std::shared_ptr<const Texture>> pages) {
    ++_frame;
    const int pageCount = static_cast<int>(pages.size());
    if (pageCount > _pages->LayerCount()) _pages = MakePageArray(pageCount);

    for (const auto& page : pages) _pages->Keep(page);
    std::vector<float> layers;
    for (const auto& page : pages) layers.push_back(static_cast<float>(_pages->Load(page)));
    return layers;
}

void GlTextures::Bind(const std::shared_ptr<const Texture>& texture) {
    if (!texture) {
        _pages->Bind();
        return;
    }
    Single& single = _singles.try_emplace(texture, texture->Size()).first->second;
    single.lastFrame = _frame;
    single.array.Load(texture);
}

void GlTextures::DropUnused() {
    std::erase_if(_singles, [this](const auto& entry) {
        return entry.first.expired() || _frame - entry.second.lastFrame > FRAMES_KEPT_UNUSED;
    });
}

}  // namespace hx
