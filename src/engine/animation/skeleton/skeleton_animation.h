#pragma once

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/render/mesh_renderer.h"

namespace hx {

/// Plays and draws a skeleton in its object's xy plane. An x scale of -1 mirrors it.
class SkeletonAnimation final : public MeshRenderer, public SkeletonPlayer {
public:
    SkeletonAnimation() { DrawsFrom(ReadFirst(), READ_FIRST_BYTES); }

    void Describe(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override;
    void Draw(const DrawContext& context) override;

protected:
    /// A driven skeleton is stepped by its animator instead.
    void Animate() override {
        if (IsDriven()) return Rest(FrameHook::Animate);
        Tick();
    }
    void OnDrivenChanged() override {
        if (!IsDriven()) Wake(FrameHook::Animate);
    }
    /// The bounds are the data's reach, whatever the pose: a figure that stands still keeps them.
    bool TellsBoundsChanges() const override { return true; }
    void OnDataChanged() override { BoundsChanged(); }
};

}  // namespace hx
