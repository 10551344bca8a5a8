#include "engine/platform/gl/gl_textures.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/image32.h"

namespace hx {
namespace {

/// Allocates the bound texture. Colour textures are left undefined: whatever is sampled lies in a padded patch.
void Allocate(const Texture& texture) {
    const Int2 size = texture.Size();
    if (texture.Format() == TextureFormat::Rgba) {
        glTexStorage2D(GL_TEXTURE_2D, Texture::REDUCED_LEVELS + 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        const Texture::Texels blank(static_cast<size_t>(size.x) * size.y);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Upload(const Texture::Patch& patch, TextureFormat format) {
    if (format == TextureFormat::Coverage) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.position.x, patch.position.y, patch.size.x, patch.size.y, GL_RED,
                        GL_UNSIGNED_BYTE, patch.read().data());
        return;
    }

    Image32 image;
    image.size = patch.size;
    image.bytes = patch.read();
    for (int level = 0; level <= Texture::REDUCED_LEVELS; ++level) {
        if (level > 0) image = image.Halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.position.x >> level, patch.position.y >> level, image.size.x,
                        image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    }
}

}  // namespace

GlTextures::~GlTextures() {
    for (const auto& [texture, copy] : _copies) glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(int slot, const std::shared_ptr<const Texture>& texture) {
    const auto [entry, isNew] = _copies.try_emplace(texture);
    Copy& copy = entry->second;
    if (isNew) glGenTextures(1, &copy.name);
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) Allocate(*texture);

    while (copy.uploadedPatches < texture->Patches().size()) {
        const Texture::Patch& patch = texture->Patches()[copy.uploadedPatches++];
        Guarded("a texture upload", [&] { Upload(patch, texture->Format()); });
    }
}

void GlTextures::DropExpired() {
    std::erase_if(_copies, [](const auto& entry) {
        const bool isExpired = entry.first.expired();
        if (isExpired) glDeleteTextures(1, &entry.second.name);
        return isExpired;
    });
}

}  // namespace hx
