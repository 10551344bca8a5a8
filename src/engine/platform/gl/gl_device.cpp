#include "engine/platform/gl/gl_device.h"

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/platform/letterbox.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace hx {
namespace {

constexpr GLuint ALL_STENCIL_BITS = 0xff;

/// GL takes an offset into the bound buffer in the form of a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeVertices() {
    GLuint location = 0;
    const auto attribute = [&location](GLint components, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, components, type, GL_FALSE, sizeof(DeviceVertex), BufferOffset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(DeviceVertex, clipPosition));
    attribute(2, GL_FLOAT, offsetof(DeviceVertex, uv));
    attribute(4, GL_SHORT, offsetof(DeviceVertex, multiply));
    attribute(4, GL_SHORT, offsetof(DeviceVertex, addAndPage));
    attribute(2, GL_SHORT, offsetof(DeviceVertex, tone));
}

void SetEnabled(GLenum capability, bool isEnabled) { (isEnabled ? glEnable : glDisable)(capability); }

void ApplyClip(const std::optional<Rect>& clip, const Letterbox& box) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Int2 min(glm::round(box.ToSurface(clip->Min())));
    const Int2 max(glm::round(box.ToSurface(clip->Max())));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

/// The stencil buffer holds, for each pixel, the number of nested masks that it lies in.
void ApplyMasks(MaskStep step, int depth) {
    const bool drawsColor = step == MaskStep::None;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    SetEnabled(GL_STENCIL_TEST, !drawsColor || depth > 0);
    glStencilFunc(GL_EQUAL, depth, ALL_STENCIL_BITS);
    const GLenum change = step == MaskStep::Push ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : change);
}

void ClearSurface(const Color& background, const Letterbox& box, Int2 surfaceSize) {
    ApplyMasks(MaskStep::None, 0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    if (box.size != surfaceSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.origin.x, box.origin.y, box.size.x, box.size.y);
    }
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeVertices();

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawSpeck();
}

// A software driver compiles a shader anew, at its first draw, for each new mixture of state, and the sides of a
// texture of its own are no powers of two. The first screen lays such a picture over the whole window and draws
// pages; a page in a mask, and the veils, come later. Each mixture costs the frame that first draws it some 40 ms
// when the driver has kept no copy from an earlier run, and some 5 ms when it has. All are drawn here once, on one
// pixel that the first frame clears.
void GlDevice::DrawSpeck() {
    const auto clear = [](Int2 size) { return [size] { return Image32(size, COLOR_CLEAR); }; };
    const auto speck = std::make_shared<Texture>(Int2(3 * Texture::ALIGNMENT));
    speck->Write({{0, 0}, speck->Size(), clear(speck->Size())});
    const auto page = std::make_shared<Texture>();
    page->Write({{0, 0}, Int2(Texture::ALIGNMENT), clear(Int2(Texture::ALIGNMENT))});

    DrawList list;
    list.SetView(Mat4(1));
    const Rect whole(-1, -1, 2, 2);
    const Quad speckQuad = MakeQuad(whole, speck->Region({0, 0}, speck->Size()), COLOR_WHITE);
    list.DrawQuads(*speck, {&speckQuad, 1}, Mat4(1));
    const Quad pageQuad = MakeQuad(whole, page->Region({0, 0}, Int2(Texture::ALIGNMENT)), COLOR_WHITE);
    list.DrawQuads(*page, {&pageQuad, 1}, Mat4(1));
    Mesh mask;
    mask.AddQuad(*page, pageQuad);
    list.PushMask(mask, Mat4(1));
    list.DrawQuads(*page, {&pageQuad, 1}, Mat4(1));
    list.PopMask();
    for (const Shading veil : {Shading::Night, Shading::Cutout}) {
        Look look;
        look.shading = veil;
        list.DrawQuads(*page, {&pageQuad, 1}, Mat4(1), look);
    }
    Draw(list, Int2(1));
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GlDevice::Draw(const DrawList& list, Int2 surfaceSize) {
    const Letterbox box(surfaceSize);
    glViewport(box.origin.x, box.origin.y, box.size.x, box.size.y);
    ClearSurface(list.background, box, surfaceSize);
    UploadGeometry(list);
    const std::vector<PagePlace> places = _textures.Load(list);
    std::vector<float> pageLayers;
    for (const PagePlace& place : places) pageLayers.push_back(place.layer);
    const bool hasOneArray = std::ranges::all_of(places, [](const PagePlace& place) { return place.array == 0; });

    for (const Batch& batch : list.Batches()) {
        ProgramFor(batch).Use(batch.parameters, pageLayers);
        ApplyClip(batch.clip, box);
        ApplyMasks(batch.maskStep, batch.maskDepth);
        if (batch.texture) {
            _textures.Bind(batch.texture);
            DrawTriangles(batch.firstIndex, batch.indexCount);
        } else if (hasOneArray) {
            _textures.BindPages(0);
            DrawTriangles(batch.firstIndex, batch.indexCount);
        } else {
            DrawByArray(list, batch, places);
        }
    }
    _textures.DropUnused();
}

void GlDevice::DrawTriangles(uint32_t firstIndex, uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
}

// A triangle takes its page from its last vertex, as the shaders' flat values do. Runs of triangles keep their order,
// so what overlaps blends as it would in one call.
void GlDevice::DrawByArray(const DrawList& list, const Batch& batch, std::span<const PagePlace> places) {
    const std::span<const uint32_t> indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
    const auto arrayOf = [&](size_t triangle) {
        const int page = list.Vertices()[indices[triangle * 3 + 2]].addAndPage[3];
        return page >= 0 && page < std::ssize(places) ? places[page].array : 0;
    };
    const size_t triangles = indices.size() / 3;
    for (size_t first = 0; first < triangles;) {
        const int array = arrayOf(first);
        size_t end = first + 1;
        while (end < triangles && arrayOf(end) == array) ++end;
        _textures.BindPages(array);
        DrawTriangles(batch.firstIndex + static_cast<uint32_t>(first * 3), static_cast<uint32_t>((end - first) * 3));
        first = end;
    }
}

void GlDevice::UploadGeometry(const DrawList& list) const {
    const auto upload = [](GLenum target, GLuint buffer, auto elements) {
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), GL_STREAM_DRAW);
    };
    upload(GL_ARRAY_BUFFER, _vertexBuffer, list.Vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, list.Indices());
}

const GlProgram& GlDevice::ProgramFor(const Batch& batch) const {
    if (batch.maskStep != MaskStep::None) return _mask;
    switch (batch.shading) {
        case Shading::Night: return _night;
        case Shading::Cutout: return _cutout;
        default: return _sprite;
    }
}

}  // namespace hx
