/*
 * Copies textures, patch by patch, into the layers of one GL array texture. Load finds the
 * texture's layer or takes the one least recently used, uploads the patches that the copy lacks,
 * and returns the layer's index. Keep and Load stamp layers from one shared counter, so a caller
 * can keep a frame's textures first and then load newcomers into older layers.
 */
#include "engine/platform/gl/gl_texture_array.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace hx {
namespace {

void Upload(const Texture::Patch& patch, std::span<const Image32> levels, int layer) {
    for (int level = 0; level < std::ssize(levels); ++level) {
        const Image32& image = levels[level];
        // Each level halves the position: a patch at x = 64 goes to x = 16 on level 2.
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, patch.position.x >> level, patch.position.y >> level, layer,
                        image.size.x, image.size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    }
}

/// The clock of layer uses, shared by all arrays so that uses of different arrays compare.
int64_t uses = 0;

}  // namespace

GlTextureArray::GlTextureArray(Int2 size, int layerCount) : _layers(layerCount) {
    glGenTextures(1, &_name);
    Bind();
    // The full-size level comes on top of the reduced ones.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, Texture::REDUCED_LEVELS + 1, GL_RGBA8, size.x, size.y, layerCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTextureArray::~GlTextureArray() { glDeleteTextures(1, &_name); }

void GlTextureArray::Bind() const { glBindTexture(GL_TEXTURE_2D_ARRAY, _name); }

void GlTextureArray::Keep(const std::shared_ptr<const Texture>& texture) {
    if (Layer* layer = Find(texture)) layer->lastUse = ++uses;
}

int64_t GlTextureArray::LastUse() { return uses; }

// A layer never used counts as 0, so an array with such a layer reports 0.
int64_t GlTextureArray::LeastRecentUse() const { return std::ranges::min(_layers, {}, &Layer::lastUse).lastUse; }

size_t GlTextureArray::UploadedPatches(const std::shared_ptr<const Texture>& texture) const {
    const Layer* layer = Find(texture);
    return layer ? layer->uploadedPatches : 0;
}

int GlTextureArray::Load(const std::shared_ptr<const Texture>& texture, std::span<const std::vector<Image32>> ready) {
    Layer* layer = Find(texture);
    if (!layer) {
        // `*layer = {texture}` also resets the patch count to 0, so the newcomer's patches are all
        // uploaded over the old contents.
        layer = &*std::ranges::min_element(_layers, {}, &Layer::lastUse);
        *layer = {texture};
    }
    layer->lastUse = ++uses;

    const auto index = static_cast<int>(layer - _layers.data());
    // Uploads go to the bound texture. GlTextures::Bind also relies on this bind, even when no
    // patch is missing.
    Bind();
    for (size_t readyIndex = 0; layer->uploadedPatches < texture->Patches().size(); ++readyIndex) {
        // The patch is counted before its upload, so one that fails is not tried again by a later
        // Load. With 3 of 5 patches uploaded, ready[0] belongs to patch 3 and ready[1] to patch 4.
        const Texture::Patch& patch = texture->Patches()[layer->uploadedPatches++];
        Guarded("a texture upload", [&] {
            if (readyIndex < ready.size() && !ready[readyIndex].empty()) return Upload(patch, ready[readyIndex], index);
            Upload(patch, patch.Levels(), index);
        });
    }
    return index;
}

GlTextureArray::Layer* GlTextureArray::Find(const std::shared_ptr<const Texture>& texture) {
    return const_cast<Layer*>(std::as_const(*this).Find(texture));
}

const GlTextureArray::Layer* GlTextureArray::Find(const std::shared_ptr<const Texture>& texture) const {
    // The layers hold weak pointers, so a destroyed texture locks to null and its layer matches no
    // live texture.
    const auto found =
        std::ranges::find_if(_layers, [&](const Layer& layer) { return layer.texture.lock() == texture; });
    return found == _layers.end() ? nullptr : &*found;
}

}  // namespace hx
