#include "engine/platform/gl/gl_textures.h"

#include <algorithm>

#include "engine/core/jobs.h"

namespace hx {
namespace {

/// The array starts with this many layers and grows by as many when one frame needs more. Each takes 5 MB, which a
/// software driver clears at once, so spare layers slow the start, and growing takes a tenth of a second.
constexpr int LAYER_STEP = 8;
/// So that it need not grow in sight, it grows while a scene loads, once the most pages of any frame come within this
/// many of its layers.
constexpr int SPARE_LAYERS = 4;
constexpr int FRAMES_KEPT_UNUSED = 3600;

std::unique_ptr<GlTextureArray> MakePageArray(int pageCount) {
    return std::make_unique<GlTextureArray>(Int2(Texture::PAGE_SIZE), (pageCount / LAYER_STEP + 1) * LAYER_STEP);
}

/// The pages, then the other textures that the list draws.
std::vector<std::shared_ptr<const Texture>> TexturesOf(const DrawList& list) {
    std::vector<std::shared_ptr<const Texture>> textures(list.Pages().begin(), list.Pages().end());
    for (const Batch& batch : list.Batches()) {
        if (batch.texture && std::ranges::find(textures, batch.texture) == textures.end())
            textures.push_back(batch.texture);
    }
    return textures;
}

/// A picture's first showing unpacks it, which takes longer than anything else in a frame, so all the patches that
/// are new to the device are made ready together, on every core. One that fails is left empty, to be made again at
/// its upload, where the failure is reported.
std::vector<std::vector<Image32>> MakeLevels(std::span<const Texture::Patch* const> patches) {
    std::vector<std::vector<Image32>> levels(patches.size());
    ParallelFor(patches.size(), 1, [&](size_t begin, size_t end) {
        for (size_t index = begin; index < end; ++index) {
            try {
                levels[index] = patches[index]->Levels();
            } catch (const std::exception&) {
                levels[index].clear();
            }
        }
    });
    return levels;
}

}  // namespace

GlTextures::GlTextures() : _pages(MakePageArray(0)) {}

std::vector<float> GlTextures::Load(const DrawList& list) {
    ++_frame;
    const std::span<const std::shared_ptr<const Texture>> pages = list.Pages();
    const int pageCount = static_cast<int>(pages.size());
    _mostPages = std::max(_mostPages, pageCount);
    if (pageCount > _pages->LayerCount()) {
        _pages = MakePageArray(pageCount);
    } else if (list.isSceneChange && _mostPages + SPARE_LAYERS > _pages->LayerCount()) {
        _pages = MakePageArray(_mostPages + SPARE_LAYERS);
    }
    for (const auto& page : pages) _pages->Keep(page);

    const std::vector<std::shared_ptr<const Texture>> textures = TexturesOf(list);
    const auto arrayOf = [&](size_t index) -> GlTextureArray& {
        return index < pages.size() ? *_pages : SingleOf(textures[index]);
    };
    std::vector<const Texture::Patch*> missing;
    std::vector<size_t> firstMissing;
    for (size_t index = 0; index < textures.size(); ++index) {
        firstMissing.push_back(missing.size());
        const std::vector<Texture::Patch>& patches = textures[index]->Patches();
        for (size_t patch = arrayOf(index).UploadedPatches(textures[index]); patch < patches.size(); ++patch)
            missing.push_back(&patches[patch]);
    }
    firstMissing.push_back(missing.size());

    const std::vector<std::vector<Image32>> levels = MakeLevels(missing);
    std::vector<float> layers;
    for (size_t index = 0; index < textures.size(); ++index) {
        const auto ready =
            std::span(levels).subspan(firstMissing[index], firstMissing[index + 1] - firstMissing[index]);
        const int layer = arrayOf(index).Load(textures[index], ready);
        if (index < pages.size()) layers.push_back(static_cast<float>(layer));
    }
    return layers;
}

void GlTextures::Bind(const std::shared_ptr<const Texture>& texture) {
    if (!texture) {
        _pages->Bind();
        return;
    }
    SingleOf(texture).Load(texture);
}

GlTextureArray& GlTextures::SingleOf(const std::shared_ptr<const Texture>& texture) {
    Single& single = _singles.try_emplace(texture, texture->Size()).first->second;
    single.lastFrame = _frame;
    return single.array;
}

void GlTextures::DropUnused() {
    std::erase_if(_singles, [this](const auto& entry) {
        return entry.first.expired() || _frame - entry.second.lastFrame > FRAMES_KEPT_UNUSED;
    });
}

}  // namespace hx
