#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace hx {

/// Draws a mesh in its object's space: the base of skeletons and of text in the world.
class MeshRenderer : public Renderer {
public:
    void Draw(const DrawContext& context) override;

    Mesh mesh;

protected:
    /// Brings `mesh` up to date just before it is drawn, so that what is out of view costs nothing.
    virtual void RefreshMesh() {}
};

}  // namespace hx
