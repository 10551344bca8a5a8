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

    // What the bounds are made of is set through calls, so that the renderer can tell when they change.
    const AssetPtr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(AssetPtr<Sprite> sprite);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool isFlipped);
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool isFlipped);
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode);
    /// In world units; a simple sprite has its own size instead.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    Color color{1, 1, 1, 1};

protected:
    bool TellsBoundsChanges() const override { return true; }

private:
    Rect UnflippedRect() const;
    void AddShape(Mesh& mesh, const Look& look) const;
    void DrawBar(const DrawContext& context, const Mat4& toWorld) const;

    AssetPtr<Sprite> _sprite;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size{1, 1};
};

}  // namespace hx
