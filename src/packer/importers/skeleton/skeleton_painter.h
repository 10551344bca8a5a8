#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/image32.h"

struct _cairo;

namespace hx {

class Skeleton;
class Sprite;
struct PosedPicture;

/// Paints posed skeletons into a picture, with no graphics device. Positions are pixels from the top left.
class SkeletonPainter {
public:
    /// The picture must outlive the painter.
    explicit SkeletonPainter(Image32& picture);

    /// Shows the point `focus` of the skeleton's space at `position`.
    void Paint(const Skeleton& skeleton, Vec2 focus, Vec2 position, float pixelsPerUnit);
    /// Dark text, centred on the position.
    void Label(const std::string& text, Vec2 position);

private:
    void PaintPicture(const PosedPicture& posed);

    std::shared_ptr<_cairo> _canvas;
    std::map<const Sprite*, Image32> _spritePixels;
};

}  // namespace hx
