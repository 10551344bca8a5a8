#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/platform/gl/gl_program.h"
#include "engine/platform/gl/gl_textures.h"

namespace hx {

class DrawList;
struct Batch;

/// Plays draw lists into the surface of an OpenGL ES 3 context, which must be current whenever the device is used,
/// made or destroyed.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();

    /// Draws the frame letterboxed, with black bars.
    void Draw(const DrawList& list, Int2 surfaceSize);

private:
    void DrawSpeck();
    void UploadGeometry(const DrawList& list) const;
    static void DrawTriangles(uint32_t firstIndex, uint32_t indexCount);
    /// Draws a batch of pages that lie in more than one array, a call for each run of triangles in one array.
    void DrawByArray(const DrawList& list, const Batch& batch, std::span<const PagePlace> places);
    const GlProgram& ProgramFor(const Batch& batch) const;

    GlProgram _sprite{"sprite.frag"};
    GlProgram _mask{"mask.frag"};
    GlProgram _night{"night.frag"};
    GlProgram _cutout{"cutout.frag"};
    GlTextures _textures;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

}  // namespace hx
