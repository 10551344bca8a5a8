#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace hx {

/// Draws a ribbon through a list of points, turned to face the camera.
class LineRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    std::vector<Vec3> positions;
    /// Otherwise the positions are in the object's space.
    bool useWorldSpace = true;
    float width = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    /// Stretched along the whole line; without one the ribbon is solid.
    AssetPtr<Sprite> sprite;
};

}  // namespace hx
