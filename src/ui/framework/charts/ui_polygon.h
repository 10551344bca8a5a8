#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"

namespace hx {

class LineRenderer;
class Sprite;

/// A radar chart: a polygon, filled or as a ring, whose corners each have their own distance from the centre, with
/// optional dots on the corners and lines between them. With the pivot in the middle, corner 0 lies opposite
/// `rotation`.
class UIPolygon final : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// A regular polygon. It shows at the next redraw.
    void DrawPolygon(int sideCount);
    /// One distance from 0 to 1 for each corner. When there are more values than the polygon has sides, the last one
    /// is taken off the list and picks the colours, counted from 1. Throws for a colour that is not there.
    void DrawPolygon(std::vector<float>& datas);
    void ForceRedraw() { SetVerticesDirty(); }

    /// Above 0 it picks the colours, whatever the data says.
    int Quality = 0;

protected:
    void OnEnable() override;
    void OnPopulateMesh(Mesh& mesh) override;

private:
    void PickColors(int number);
    void TraceOutline();
    Routine DrawOutlineDots();
    Ref<GameObject> CreateDot(Vec2 position) const;
    Ref<GameObject> OnLinkLines(Vec2 startPosition, Vec2 endPosition) const;

    AssetPtr<Sprite> texture;
    bool fill = true;
    int sides = 3;
    float rotation = 0;
    /// One for each corner.
    std::vector<float> VerticesDistances;
    std::vector<Color> fillColors;
    std::vector<Color> outlineColors;
    /// Of the ring.
    float thickness = 5;
    float outlineThickness = 0;
    AssetPtr<Sprite> dotSprite;
    Ref<Transform> transDotsWrapper;
    Ref<LineRenderer> lineRenderer;
    /// An inactive image, of which a copy is stretched along each side.
    Ref<GameObject> objLine;

    Color _outlineColor;
    /// The outer corners, with the first one again at the end.
    std::vector<Vec2> _vertexDotsPos;
    std::vector<Ref<GameObject>> _vertexDots;
};

}  // namespace hx
