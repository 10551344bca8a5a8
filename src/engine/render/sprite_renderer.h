#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace hx {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Draws a sprite in its object's xy plane, with the pivot at the origin.
class SpriteRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override;
    void Draw(const DrawContext& context) override;

    AssetPtr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In world units; a simple sprite has its own size instead.
    Vec2 size{1, 1};

private:
    Rect UnflippedRect() const;
    void AddShape(Mesh& mesh, const Look& look) const;
    void DrawBar(const DrawContext& context, const Mat4& toWorld) const;
};

}  // namespace hx
