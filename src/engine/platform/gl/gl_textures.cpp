#include "engine/platform/gl/gl_textures.h"

#include <algorithm>
#include <tuple>

#include "engine/core/error.h"
#include "engine/core/jobs.h"

namespace hx {
namespace {

/// The pages lie in arrays of this many layers, each of which takes 5 MB. One is made at the start, and one more
/// whenever a frame needs more pages than the arrays hold.
constexpr int LAYER_STEP = 8;
/// So that no array need be added in sight, one is added while a scene loads, once the most pages of any frame come
/// within this many of the layers.
constexpr int SPARE_LAYERS = 4;
constexpr int FRAMES_KEPT_UNUSED = 3600;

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

GlTextures::GlTextures() { GrowBeyond(0); }

std::vector<PagePlace> GlTextures::Load(const DrawList& list) {
    ++_frame;
    const std::span<const std::shared_ptr<const Texture>> pages = list.Pages();
    const int pageCount = static_cast<int>(pages.size());
    _mostPages = std::max(_mostPages, pageCount);
    if (pageCount > PageLayers()) {
        GrowBeyond(pageCount - 1);
    } else if (list.isSceneChange && _mostPages + SPARE_LAYERS > PageLayers()) {
        GrowBeyond(_mostPages + SPARE_LAYERS);
    }
    const int64_t frameStart = GlTextureArray::LastUse();
    for (const auto& page : pages) {
        for (const auto& array : _pages) array->Keep(page);
    }

    const std::vector<std::shared_ptr<const Texture>> textures = TexturesOf(list);
    const auto uploadedPatches = [&](size_t index) -> size_t {
        if (index >= pages.size()) return SingleOf(textures[index]).UploadedPatches(textures[index]);
        const auto holder = std::ranges::find_if(_pages, [&](const auto& array) { return array->Holds(pages[index]); });
        return holder == _pages.end() ? 0 : (*holder)->UploadedPatches(pages[index]);
    };
    std::vector<const Texture::Patch*> missing;
    std::vector<size_t> firstMissing;
    for (size_t index = 0; index < textures.size(); ++index) {
        firstMissing.push_back(missing.size());
        const std::vector<Texture::Patch>& patches = textures[index]->Patches();
        for (size_t patch = uploadedPatches(index); patch < patches.size(); ++patch) missing.push_back(&patches[patch]);
    }
    firstMissing.push_back(missing.size());

    const std::vector<std::vector<Image32>> levels = MakeLevels(missing);
    std::vector<PagePlace> places;
    for (size_t index = 0; index < textures.size(); ++index) {
        const auto ready =
            std::span(levels).subspan(firstMissing[index], firstMissing[index + 1] - firstMissing[index]);
        if (index >= pages.size()) {
            SingleOf(textures[index]).Load(textures[index], ready);
            continue;
        }
        GlTextureArray& array = PagesFor(pages[index], pages, frameStart);
        const int layer = array.Load(pages[index], ready);
        const auto arrayIndex =
            std::ranges::find(_pages, &array, &std::unique_ptr<GlTextureArray>::get) - _pages.begin();
        places.push_back({static_cast<int>(arrayIndex), static_cast<float>(layer)});
    }
    return places;
}

void GlTextures::Bind(const std::shared_ptr<const Texture>& texture) { SingleOf(texture).Load(texture); }

void GlTextures::BindPages(int array) const { At(_pages, array)->Bind(); }

int GlTextures::PageLayers() const { return static_cast<int>(_pages.size()) * LAYER_STEP; }

void GlTextures::GrowBeyond(int layers) {
    while (PageLayers() <= layers)
        _pages.push_back(std::make_unique<GlTextureArray>(Int2(Texture::PAGE_SIZE), LAYER_STEP));
}

GlTextureArray& GlTextures::PagesFor(const std::shared_ptr<const Texture>& page,
                                     std::span<const std::shared_ptr<const Texture>> framePages, int64_t frameStart) {
    for (const auto& array : _pages) {
        if (array->Holds(page)) return *array;
    }
    const auto preference = [&](const std::unique_ptr<GlTextureArray>& array) {
        const bool hasRoom = array->LeastRecentUse() <= frameStart;
        const auto sharers =
            hasRoom ? std::ranges::count_if(framePages, [&](const auto& other) { return array->Holds(other); }) : 0;
        return std::tuple(!hasRoom, -sharers, array->LeastRecentUse());
    };
    return **std::ranges::min_element(_pages, {}, preference);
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
