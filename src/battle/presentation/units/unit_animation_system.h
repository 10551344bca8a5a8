#pragma once

#include <cstdint>
#include <vector>

#include "battle/data/component_lookup_container.h"
#include "battle/data/depth_order.h"
#include "engine/ecs/system.h"

namespace hx {

class Animator;
class EffectAnimationManager;
class Renderer;
class Transform;
class UnitBrain;
struct AgentBody;
struct AgentSteering;
struct AnimationComponent;
struct AttributeComponent;
struct CombatComponent;
struct LocalTransform;
struct RenderDataComponent;
struct VisibleUpdateComponent;
enum class UnitBrainState : std::uint8_t;

/// Shows on each unit's body what the rules decided: its clip and speed, its facing, its flinch, shield and flash, and
/// its place in the drawing order. Bullets and buff visuals get their order here too.
///
/// A unit takes part once its Animator, EffectAnimationManager and Renderer are attached.
class UnitAnimationSystem final : public System {
public:
    static int GetOrder(float z, float offset, float cameraPosZ) { return DepthOrder(z, offset, cameraPosZ); }

    void OnUpdate() override;

private:
    /// What every step reads of one unit, found once: the walk hands the records over side by side. Only the steps
    /// inline take it whole; what happens rarely is handed the few records that it reads, as a call that took the whole
    /// would have the walk write it out to memory for every unit.
    struct UnitRecords {
        Entity entity;
        Animator& animator;
        const Ref<Renderer>& renderer;
        const Ref<EffectAnimationManager>& effects;
        AnimationComponent& animation;
        const CombatComponent& combat;
        const AttributeComponent& attributes;
        const UnitBrain& brain;
        RenderDataComponent& renderData;
        const LocalTransform& transform;
        const VisibleUpdateComponent& visibility;
        const AgentSteering& steering;
        const AgentBody& body;
    };

    /// A body whose drawing order changed. Its renderer lies somewhere on the heap, so the walk only notes it, and the
    /// renderers are visited after it, each asked for well ahead.
    struct Reorder {
        const Ref<Renderer>* renderer;
        RenderDataComponent* renderData;
        int order;
    };

    void OnCreate() override;

    [[gnu::always_inline]] void UpdateUnit(const UnitRecords& unit);
    [[gnu::always_inline]] void ApplyClip(const UnitRecords& unit) const;
    void ReactToHit(Entity unit, Animator& animator, AnimationComponent& animation, const CombatComponent& combat,
                    const RenderDataComponent& renderData) const;
    [[gnu::always_inline]] void RequestClip(const UnitRecords& unit) const;
    /// Returns whether the body turns to its facing in the unit's state.
    [[gnu::always_inline]] bool RequestStateClip(const UnitRecords& unit) const;
    /// The clips of the states that a unit passes through: its birth, its death and its rescue.
    void RequestPassingClip(Entity unit, UnitBrainState state, AnimationComponent& animation) const;
    /// Mirrors the body to its facing, and learns whether a squash still plays on it.
    void ApplyFacing(Entity unit, Animator& animator, AnimationComponent& animation) const;
    [[gnu::always_inline]] void UpdateAttachments(const UnitRecords& unit) const;
    void ShowShield(Entity unit, AnimationComponent& animation, const Ref<EffectAnimationManager>& effects,
                    bool shows) const;
    [[gnu::always_inline]] void SetLayer(const UnitRecords& unit);
    void ReorderBodies();
    void OrderBullets() const;
    void OrderBuffEffects() const;

    ComponentLookupContainer _lookup;
    float _deltaTime = 0;
    float _cameraPosZ = 0;
    float _standardMoveSpeed = 1;
    /// Whether what the units' records say they were last shown still holds: nothing else set it while this system
    /// stood still.
    bool _trustsShown = false;
    std::vector<Reorder> _reorders;
};

}  // namespace hx
