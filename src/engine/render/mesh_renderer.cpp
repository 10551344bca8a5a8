/*
 * Refreshes the mesh first, then draws it, so the draw list gets the current triangles.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace hx {

void MeshRenderer::Draw(const DrawContext& context) {
    RefreshMesh();
    context.list.Draw(mesh, GetTransform().LocalToWorld(), context.look);
}

}  // namespace hx
