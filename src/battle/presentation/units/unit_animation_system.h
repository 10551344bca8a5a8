#pragma once

#include "battle/data/component_lookup_container.h"
#include "battle/data/depth_order.h"
#include "engine/ecs/system.h"

namespace hx {

class Animator;
class Renderer;
class Transform;

/// Shows on each unit's body what the rules decided: its clip and speed, its facing, its flinch, shield and flash, and
/// its place in the drawing order. Bullets and buff visuals get their order here too.
///
/// A unit takes part once its Animator, EffectAnimationManager, Renderer and HurtEffectPlayer are attached.
class UnitAnimationSystem final : public System {
public:
    static int GetOrder(float z, float offset, float cameraPosZ) { return DepthOrder(z, offset, cameraPosZ); }

    void OnUpdate() override;

private:
    void OnCreate() override;

    void UpdateUnit(Entity unit, Animator& animator);
    void ApplyClip(Entity unit, Animator& animator) const;
    void ReactToHit(Entity unit, Animator& animator) const;
    void RequestClip(Entity unit, Transform& body) const;
    void UpdateAttachments(Entity unit) const;
    void SetLayer(Entity unit, Renderer& renderer) const;
    void OrderBullets() const;
    void OrderBuffEffects() const;

    ComponentLookupContainer _lookup;
    float _deltaTime = 0;
    float _cameraPosZ = 0;
};

}  // namespace hx
