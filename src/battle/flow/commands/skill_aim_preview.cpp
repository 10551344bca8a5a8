/*
 * Finds the units that an aimed skill would reach and switches their outline on through shader
 * properties. SearchSkillIndicator picks a search by the skill's shape, lets SpatialPartition run
 * it, and outlines everything in `indicatorSearchEntities`. ClearIndicatorAnimation walks the same
 * list to switch the outlines off. A search only adds to the list, so units from an earlier aim
 * stay listed and outlined until a clear.
 */
#include "battle/flow/commands/skill_aim_preview.h"

#include <cmath>

#include "app/shader_property_ids.h"
#include "battle/data/ecs_helper.h"
#include "battle/data/entity_searcher.h"
#include "engine/navigation/spatial_partition.h"
#include "engine/render/renderer.h"

namespace hx {
namespace {

constexpr Color OUTLINE_COLOR{1, 235.0f / 255, 4.0f / 255, 1};
/// How far beside a unit's centre a finger may land and still pick it.
constexpr float PICK_DISTANCE_SQ = 2;

// A shape and where it lies, so that strips and fans can share one search.
struct PlacedShape {
    BulletCollision collision;
    LocalTransform place;
};

/// The strip that a straight shot sweeps, from the caster towards the aim point.
PlacedShape ShotPath(Vec3 caster, const InputSystem::IndicatorSearchInfo& aim, float radius) {
    // With a collision size of 1, a flight of 8 and a release radius of 0.5 the strip is 9.5 long.
    // The caster's radius bonus reaches only the width, through `radius`; the length uses the
    // plain collision size.
    const IndicatorInfo& skill = aim.indicatorInfo;
    const float length = skill.collisionSize + skill.flyDistance + skill.releasePointRadius;
    const Vec3 direction = ECSHelper::Direction(caster, aim.indicatorPosition);
    // The box's length runs along its local x axis, so this is the yaw that turns x onto the
    // direction. A shot along +z gives atan2(-1, 0), which is -90 degrees.
    const float yawOfLength = std::atan2(-direction.z, direction.x) * RAD_TO_DEG;
    // The box is placed by its centre, hence half the length ahead: a strip of 9.5 is centred 4.75
    // away and starts at the caster.
    return {{.collisionShapeType = CollisionShapeType::Box, .size = {length, 2 * radius}},
            {caster + direction * (length / 2), AngleAxis(yawOfLength, VEC_UP)}};
}

// Turns with `indicatorDir`, whereas the strip above points at `indicatorPosition`; the two need
// not agree.
PlacedShape Fan(Vec3 caster, const InputSystem::IndicatorSearchInfo& aim, float radius) {
    return {
        {.collisionShapeType = CollisionShapeType::Sector, .radius = radius, .angle = aim.indicatorInfo.sectorAngle},
        {caster, ECSHelper::GetRotationByDir(aim.indicatorDir)}};
}

}  // namespace

void SkillAimPreview::ClearIndicatorAnimation(const World& world) {
    for (const Entity unit : indicatorSearchEntities) {
        if (const auto body = world.Attached<Renderer>(unit))
            body->Overrides().SetFloat(ShaderPropertyIds::_OutLineEnable, 0);
    }
    // Comes after the loop, because the list is the only record of which units were outlined.
    indicatorSearchEntities.clear();
}

void SkillAimPreview::SearchSkillIndicator(Entity caster, const InputSystem::IndicatorSearchInfo& searchInfo,
                                           const ComponentLookupContainer& lookup) {
    // With the aim hidden nothing new is collected, but units still in the list are outlined
    // again.
    if (searchInfo.indicatorEnable) CollectAimedUnits(caster, searchInfo, lookup);
    for (const Entity unit : indicatorSearchEntities) {
        const auto body = lookup.world->Attached<Renderer>(unit);
        if (!body) continue;
        body->Overrides().SetFloat(ShaderPropertyIds::_OutLineEnable, 1);
        body->Overrides().SetColor(ShaderPropertyIds::_OutLineColor, OUTLINE_COLOR);
    }
}

Entity SkillAimPreview::SearchAimedUnit(Vec3 casterPosition, const InputSystem::IndicatorSearchInfo& searchInfo,
                                        const ComponentLookupContainer& lookup) {
    const IndicatorInfo& skill = searchInfo.indicatorInfo;
    // The pick limit is a squared distance, so 2 allows about 1.41 units from the aim point. The
    // caster's position goes in as well because the trigger range is measured from there.
    EntitySearcher::SearchEntityWithPositionInRange search{.lookup = lookup,
                                                           .selfCamp = UnitCampType::Blue,
                                                           .filterType = skill.filterType,
                                                           .indicatorPosition = searchInfo.indicatorPosition,
                                                           .minDistancesq = PICK_DISTANCE_SQ,
                                                           .requireTriggerDistance = skill.requireTriggerDistance,
                                                           .triggerRange = skill.triggerDistance,
                                                           .playerPosition = casterPosition};
    lookup.world->Singleton<SpatialPartition>().Scan(search);
    return search.target;
}

void SkillAimPreview::CollectAimedUnits(Entity caster, const InputSystem::IndicatorSearchInfo& searchInfo,
                                        const ComponentLookupContainer& lookup) {
    const IndicatorInfo& skill = searchInfo.indicatorInfo;
    const auto& spatial = lookup.world->Singleton<SpatialPartition>();
    const Vec3 position = lookup.transformLookup[caster].position;
    // The attribute is a factor, not an addition: 1.5 on a collision size of 2 gives a radius of
    // 3. An Entity aim does not use it.
    const float radius =
        lookup.attributeLookup[caster].GetFloatValue(AttributeType::SkillRadiusIncreased) * skill.collisionSize;

    // Serves the shapes that start at the caster. The search is handed the member list itself, so
    // hits land there directly.
    const auto collectIn = [&](const PlacedShape& shape) {
        EntitySearcher::SearchEntitiesWithPositionInSectorRange search{
            lookup, UnitCampType::Blue, skill.filterType, shape.collision, shape.place, indicatorSearchEntities};
        spatial.Scan(search);
    };
    switch (skill.indicatorType) {
        case SkillIndicatorType::Entity:
            // A null result is not stored, so an empty list means that there is no target.
            if (const Entity unit = SearchAimedUnit(position, searchInfo, lookup))
                indicatorSearchEntities.push_back(unit);
            break;
        // Centred on the aim point rather than on the caster.
        case SkillIndicatorType::Circle: {
            EntitySearcher::SearchEntitiesWithPositionInCircleRange search{
                lookup, UnitCampType::Blue,           skill.filterType,
                radius, searchInfo.indicatorPosition, indicatorSearchEntities};
            spatial.Scan(search);
            break;
        }
        case SkillIndicatorType::Dir: collectIn(ShotPath(position, searchInfo, radius)); break;
        case SkillIndicatorType::Sector: collectIn(Fan(position, searchInfo, radius)); break;
        default: break;
    }
}

}  // namespace hx
