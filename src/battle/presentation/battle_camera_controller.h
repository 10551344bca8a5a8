#pragma once

#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace hx {

class Camera;

/// The rig that carries the battle's camera. It keeps the standard tilt, follows the hero and widens with the party.
class BattleCameraController final : public Behaviour {
public:
    enum class CameraMode { Drag, Follow };

    void Describe(Fields& fields) override;

    void SetFollowMode(Ref<Transform> target);
    /// Jumps to the target, if there is one, whatever the bounds.
    void UpdateFollow();

    /// Keeps a camera position over the map. Where the view is wider than the map, the upper bound wins.
    Vec3 BoundPosition(Vec3 position) const;
    /// Looks at the point from the present height, as far as the bounds allow.
    void LookAtPosition(Vec3 position);

    /// Eases the view out to that size, waiting while the fight's boss makes its entrance. It never narrows.
    void UpdateViewSize(World& world, float size);
    void UpdateViewInfo();

    Ref<Camera> camera;
    Ref<Transform> followTarget;
    Vec3 followOffset{0, 20, -20};
    CameraMode mode = CameraMode::Drag;
    /// The playable ground, centred on the origin.
    Vec2 mapSize{40, 40};
    /// The least and greatest x, then z, of a bounded position. This and the two ratios are those of the first view.
    Vec4 bounding{0};
    float screenAspectRatio = 0;
    /// World units to a pixel.
    float screenMoveRatio = 0;
    /// The ground under two corners of the screen.
    Vec3 viewPointBottomLeft{};
    Vec3 viewPointTopRight{};

private:
    void Awake() override;
    void LateUpdate() override { UpdateViewInfo(); }
    void UpdateBounding(Vec2 size);
    Routine GrowView(WorldRef world, float size);

    Routine UpdateViewSizeRoutine;
};

}  // namespace hx
