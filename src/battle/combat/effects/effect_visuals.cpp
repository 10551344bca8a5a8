/*
 * Plays visual effects by creating request entities that carry a template, a transform and an
 * `AutoDestroyComponent`. The overloads work out place and scale, then share `RequestEffect`; the
 * one for a unit also attaches a follow component.
 */
#include "battle/combat/effects/effect_visuals.h"

#include "battle/data/bone_placement.h"
#include "battle/data/records/auto_destroy_component.h"
#include "battle/data/records/position_follow_component.h"
#include "battle/data/records/render_data_component.h"
#include "battle/data/records/skills/action_flow.h"
#include "battle/data/records/spawn_request.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"

namespace hx {
namespace {

// The path goes into the request as given, which is why callers must pass one that outlives the
// call.
Entity RequestEffect(World& world, std::string_view path, Vec3 position, float scaleInWorld, Quat rotation) {
    return world.Create(SpawnComponent{.scaleInWorld = scaleInWorld},
                        TemplateComponent{.type = TemplateType::Effect, .assetPath = path, .returnToPool = true},
                        LocalTransform{position, rotation, 0}, AutoDestroyComponent{});
}

}  // namespace

void PlayEffectAt(World& world, std::string_view path, Vec3 position, float scaleInWorld, Quat rotation) {
    RequestEffect(world, path, position, scaleInWorld, rotation);
}

void PlayEffectAt(const ComponentLookupContainer& lookup, std::string_view path, Entity followEntity, BoneType bone,
                  Quat rotation) {
    // A unit without a transform has no place to play at, so no request is made.
    if (!lookup.transformLookup.Has(followEntity)) return;
    const RenderDataComponent* body = lookup.renderDataLookup.TryGet(followEntity);
    const Vec3 position = BoneWorldPosition(*lookup.world, followEntity, bone);
    // A unit without render data gets a scale of 1. The bone's position now is just the start; the
    // component added next names the same bone for following.
    const Entity effect = RequestEffect(*lookup.world, path, position, body ? body->scaleInWorld : 1, rotation);
    lookup.world->Add(effect, PositionFollowComponent{.targetEntity = followEntity,
                                                      .followMode = PositionFollowComponent::FollowMode::BonePosition,
                                                      .boneType = bone});
}

// Inherits the check of the overload it calls: a flow whose target has lost its transform plays
// nothing.
void PlayEffectAnimation(const ComponentLookupContainer& lookup, std::string_view path, const ActionFlow& flow,
                         BoneType bone) {
    PlayEffectAt(lookup, path, flow.targetEntity, bone, flow.effectRotation);
}

}  // namespace hx
