/*
 * Sizes, places and colours the ground shapes of an aim, and tells InputSystem where the aim
 * points. Refresh must come first for a skill, since SetPosition chooses the placement and the
 * distance limit from the stored info. The basic attack skips Refresh: its info is set from
 * outside and SetAttackPosition takes the limit as an argument. The range ring only follows the
 * hero and reports nothing.
 */
#include "battle/hud/aiming/battle_indicator_item.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/party.h"
#include "engine/core/fields.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"

namespace hx {

REGISTER_COMPONENT(BattleIndicatorItem);
REGISTER_COMPONENT(BattleIndicatorItemRange);

void BattleIndicatorItem::Describe(Fields& fields) {
    fields("blueNode", blueNode)("redNode", redNode)("entityTail0", entityTail0)("entityTail1", entityTail1);
    fields("blueSectorBorder0", blueSectorBorder0)("blueSectorBorder1", blueSectorBorder1);
    fields("redSectorBorder0", redSectorBorder0)("redSectorBorder1", redSectorBorder1);
}

void BattleIndicatorItem::Refresh(const IndicatorInfo& newInfo, float skillRadiusIncreased) {
    info = newInfo;
    const float radius = info.collisionSize * skillRadiusIncreased;
    if (info.indicatorType == SkillIndicatorType::Dir) {
        // The bonus widens the lane but does not lengthen it: size 1, bonus 1.5, flight 8 and
        // release radius 0.5 give a width of 3 and a length of 9.5.
        GetTransform().SetLocalScale({radius * 2, 1, info.collisionSize + info.flyDistance + info.releasePointRadius});
    } else if (info.indicatorType != SkillIndicatorType::Entity) {
        GetTransform().SetLocalScale(Vec3(radius));
    }
    // Entity shapes keep their scale, as StretchTails does their sizing.
    if (info.indicatorType == SkillIndicatorType::Sector) OpenSector(info.sectorAngle);
}

void BattleIndicatorItem::OpenSector(float degrees) {
    constexpr float HALF_TURN = 180;
    // Both colours are opened alike, because a move into or out of the cancel area only switches
    // which one is visible.
    for (const Ref<GameObject>& node : {blueNode, redNode}) {
        node->GetComponent<Renderer>()->Overrides().SetFloat(ShaderProperty::Angle, degrees);
    }
    for (const Ref<Transform>& border : {blueSectorBorder0, redSectorBorder0}) {
        border->SetLocalEulerAngles({0, 0, degrees / 2});
    }
    for (const Ref<Transform>& border : {blueSectorBorder1, redSectorBorder1}) {
        // The mirror image of the first border: a sector of 60 degrees puts them at 30 and 150.
        border->SetLocalEulerAngles({0, 0, HALF_TURN - degrees / 2});
    }
}

void BattleIndicatorItem::SetPosition(World& world, Entity hero, Vec3 position, bool isWantRelease) {
    const Vec3 origin = party::PositionOf(world, hero);
    // An aim on the hero's own spot has no direction, so it falls back to the right and the shape
    // still has a way to face.
    const Vec3 dir = Normalize(position - origin) == VEC_ZERO ? VEC_RIGHT : Normalize(position - origin);
    float distance = Distance(origin, position);
    // Shortens the aim but keeps its direction: a point 9 units away with a limit of 6 ends up 6
    // units away.
    if (info.requireTriggerDistance) distance = std::min(distance, info.triggerDistance);
    const Vec3 aimPoint = origin + dir * distance;

    if (info.indicatorType == SkillIndicatorType::Entity) {
        Place(aimPoint, dir);
        StretchTails(distance);
    } else if (info.indicatorType == SkillIndicatorType::Circle) {
        GetTransform().SetPosition(aimPoint);
    } else {
        // Lanes and sectors start at the hero and only turn with the aim, yet the aim point is
        // still reported below.
        Place(origin, dir);
    }
    SetPrepareCancel(isWantRelease);
    // Reported even over the cancel area; whether to cast is decided when the drag ends.
    InputSystem::SetIndicatorInfo(world, {&hero, 1}, info, aimPoint, dir);
}

void BattleIndicatorItem::SetAttackPosition(World& world, Entity hero, Vec3 position, float maxDistance) {
    const Vec3 origin = party::PositionOf(world, hero);
    const Vec3 dir = Normalize(position - origin);
    const float distance = std::fmin(maxDistance, Distance(origin, position));
    const Vec3 aimPoint = origin + dir * distance;
    Place(aimPoint, dir);
    StretchTails(distance);
    InputSystem::SetAttack(world, info, aimPoint);
}

// True shows blue, meaning that letting go would cast; callers pass isWantRelease.
void BattleIndicatorItem::SetPrepareCancel(bool isInRange) {
    blueNode->SetActive(isInRange);
    redNode->SetActive(!isInRange);
}

void BattleIndicatorItem::Place(Vec3 position, Vec3 dir) {
    GetTransform().SetPosition(position);
    // Local z points against the aim and local y points down, so the template's art has to be
    // built for that pose.
    GetTransform().SetRotation(LookRotation(-dir, -VEC_UP));
}

void BattleIndicatorItem::StretchTails(float length) {
    // The scale is a ratio to the tail's unscaled length, so an aim twice that long gives 2.
    for (const Ref<Transform>& tail : {entityTail0, entityTail1})
        tail->SetLocalScale({1, length / defaultTailLength, 1});
}

void BattleIndicatorItemRange::Describe(Fields& fields) { fields("blueNode", blueNode)("redNode", redNode); }

void BattleIndicatorItemRange::Refresh(const IndicatorInfo& info) {
    // Without a limit the old scale stays, and the caller keeps the ring hidden.
    if (info.requireTriggerDistance) RefreshWithTriggerDistance(info.triggerDistance);
}

void BattleIndicatorItemRange::RefreshWithTriggerDistance(float triggerDistance) {
    GetTransform().SetLocalScale(Vec3(triggerDistance));
}

void BattleIndicatorItemRange::UpdatePosition(const World& world, Entity hero, bool isWantRelease) {
    GetTransform().SetPosition(party::PositionOf(world, hero));
    blueNode->SetActive(isWantRelease);
    redNode->SetActive(!isWantRelease);
}

}  // namespace hx
