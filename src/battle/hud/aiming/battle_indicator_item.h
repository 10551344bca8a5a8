#pragma once

#include "battle/flow/commands/input_system.h"
#include "engine/scene/behaviour.h"

namespace hx {

class World;

/// One of the shapes on the ground with which a skill or the attack is aimed. Placing it also writes the aim into the
/// player's input.
class BattleIndicatorItem final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Takes on a skill, and the size that it has with the hero's bonus.
    void Refresh(const IndicatorInfo& newInfo, float skillRadiusIncreased);
    /// Aims from the hero at the point, or as near to it as the skill reaches.
    void SetPosition(World& world, Entity hero, Vec3 position, bool isWantRelease);
    void SetAttackPosition(World& world, Entity hero, Vec3 position, float maxDistance);
    /// The plain look while letting go would cast, and the red one while it would cancel.
    void SetPrepareCancel(bool isInRange);

    IndicatorInfo info;

private:
    /// In world units, at scale 1.
    static constexpr float defaultTailLength = 4;

    void OpenSector(float degrees);
    void Place(Vec3 position, Vec3 dir);
    void StretchTails(float length);

    Ref<GameObject> blueNode;
    Ref<GameObject> redNode;
    Ref<Transform> entityTail0;
    Ref<Transform> entityTail1;
    Ref<Transform> blueSectorBorder0;
    Ref<Transform> blueSectorBorder1;
    Ref<Transform> redSectorBorder0;
    Ref<Transform> redSectorBorder1;
};

/// The ring around the hero that shows how far an aim reaches.
class BattleIndicatorItemRange final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Changes nothing for a skill without a reach.
    void Refresh(const IndicatorInfo& info);
    void RefreshWithTriggerDistance(float triggerDistance);
    void UpdatePosition(const World& world, Entity hero, bool isWantRelease);

private:
    Ref<GameObject> blueNode;
    Ref<GameObject> redNode;
};

}  // namespace hx
