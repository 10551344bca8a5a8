#pragma once

#include <vector>

#include "engine/ecs/entity.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

struct AlertTemplateData;

/// The telegraph of a skill on the ground: a bar, a disc or a ring of bars, whose fill grows with the alert's progress.
class AlertBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The alert whose progress it shows, and the world that holds it.
    void SetEntity(World& world, Entity entity) {
        _world = WorldRef(world);
        _entity = entity;
    }

    /// A bar that starts at the unit and points forward.
    void SetAlertDir(const AlertTemplateData& row, float scale);
    void SetRoundedAlert(const AlertTemplateData& row);
    void SetCircleAlert(float radius);
    /// The row's first parameter is at once the number of bars, their length and the ring's diameter.
    void SetRoundDirAlert(const AlertTemplateData& row);

    void SetProgress(float progress);

private:
    void Update() override;

    Ref<Transform> _dirAlert;
    Ref<Transform> _progressTransform;
    bool _progressWithX = true;
    bool _progressWithY = true;
    WorldRef _world;
    Entity _entity;
    /// The fills of a ring's further bars.
    std::vector<Ref<Transform>> _progressTransforms;
};

}  // namespace hx
