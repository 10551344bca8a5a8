#pragma once

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace hx {

/// Plays and draws a skeleton on a canvas, at the size of its art, with its origin at the widget's pivot.
/// It lets pointers through unless told otherwise.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() { SetRaycastTarget(false); }

    void Describe(Fields& fields) override;
    void Paint(DrawList& list, const PaintState& state) override;

protected:
    void Animate() override { Tick(); }
    void OnPopulateMesh(Mesh& mesh) override;
};

}  // namespace hx
