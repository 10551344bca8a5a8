#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "battle/data/attributes/attribute_component.h"
#include "battle/data/component_lookup_container.h"
#include "battle/data/records/bullets/bullet_collision.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/target_list.h"
#include "battle/data/records/unit.h"
#include "engine/ecs/local_transform.h"
#include "engine/navigation/agent.h"

namespace hx {

class BulletCollisionData;

/// The searches that battle rules run over the `SpatialPartition`. Each is a record of inputs and results whose
/// `Execute` sees one agent at a time. Those that return a bool are for `Scan`, and stop it by returning true; the
/// others are for `QuerySphere`.
namespace EntitySearcher {

inline constexpr float NO_LIMIT = std::numeric_limits<float>::max();

/// Whether the unit meets the `EntitySearcherSelectConditionType` bits.
bool CommonSelectCondition(const ComponentLookupContainer& lookup, Entity entity, int selectBit);

/// The agents of each camp and where they stand, in the order in which a scan visits them. A search for the other
/// camp walks that camp's list instead of every agent. Refresh it at the start of every pass in which units may have
/// moved, and until the pass ends move none, kill none and make none more or less selectable: a camp's list is filled
/// from the records when it is first asked for, and what a search learns of a member is kept for the others.
class CampRoster {
public:
    enum class Targetability : uint8_t { Unknown, Targetable, Untargetable };

    struct Member {
        Entity entity;
        Vec3 position{0};
        float radius = 0;
        /// Looked up by the first search that would take the member; the attributes only for a targetable one.
        Targetability targetability = Targetability::Unknown;
        const AttributeComponent* attribute = nullptr;
    };

    /// Forgets the places. Which agents belong to which camp is listed again only when an agent or a camp came or
    /// went: a unit's camp is set as it is made.
    void Refresh(const ComponentLookupContainer& lookup);

    std::vector<Member>& Camp(UnitCampType camp) {
        Listing& listing = camp == UnitCampType::Red ? _red : _blue;
        if (!listing.isFilled) Fill(listing);
        return listing.members;
    }

private:
    struct Listing {
        /// The agents with a camp, whether or not they have a place.
        std::vector<Entity> entities;
        std::vector<Member> members;
        bool isFilled = false;
    };

    /// The changes of the pools whose records decide who is listed.
    struct Layout {
        const World* world = nullptr;
        uint64_t shapes = 0;
        uint64_t bodies = 0;
        uint64_t camps = 0;
        bool operator==(const Layout&) const = default;
    };

    void List();
    void Fill(Listing& listing);

    Lookup<LocalTransform> _transforms;
    Lookup<AgentShape> _shapes;
    std::optional<Layout> _listed;
    Listing _blue;
    Listing _red;
};

/// The nearest enemy that can be targeted. Among those within reach, a trend for armour or low HP decides first.
struct FindNearestEnemyAction {
    /// The trends that start the armour rule. Leather alone does not.
    static constexpr int TrendWithArmor = 118;

    const ComponentLookupContainer& lookup;
    UnitCampType selfCampType{};
    Vec3 selfPosition{0};
    float selfShape = 0;
    /// `SkillTargetSelectTrendType` bits.
    int trendTypeInt = 0;
    float triggerDistanceSQ = 0;

    Entity Target;
    float DistanceSQ = NO_LIMIT;
    float targetShapeRadius = NO_LIMIT;
    /// The best one's, for a trend to compare with; left as they are by a search without one.
    ArmorType targetArmorType = ArmorType::Error;
    float targetHPPercent = 1;

    bool Execute(Entity entity, const AgentBody&, const AgentShape& shape, const LocalTransform& transform) {
        const UnitCamp* camp = lookup.campLookup.TryGet(entity);
        if (camp == nullptr || camp->camp == selfCampType) return false;
        Consider(entity, transform.position, shape.radius);
        return false;
    }

    /// What a scan finds, from the other camp's list alone.
    void ScanEnemies(CampRoster& roster) {
        for (CampRoster::Member& member : roster.Camp(UnitCamp::GetEnemyCamp(selfCampType))) {
            const Vec3 offset = member.position - selfPosition;
            const float centerDistanceSQ = dot(offset, offset);
            if (Compare(member.entity, centerDistanceSQ, member.radius) && IsTargetable(member)) {
                Take(member.entity, centerDistanceSQ, member.radius, *member.attribute);
            }
        }
    }

    // Inline up to the comparison: every idle unit runs this over every enemy.
    void Consider(Entity entity, Vec3 position, float radius) {
        const Vec3 offset = position - selfPosition;
        const float centerDistanceSQ = dot(offset, offset);
        if (Compare(entity, centerDistanceSQ, radius)) AcceptIfTargetable(entity, centerDistanceSQ, radius);
    }

    bool Compare(Entity entity, float centerDistanceSQ, float shapeRadius) const {
        const float gapSQ = centerDistanceSQ - (selfShape + shapeRadius) * (selfShape + shapeRadius);
        const int preference = trendTypeInt != 0 && gapSQ < triggerDistanceSQ ? CompareWithTrend(entity) : 0;
        return preference != 0 ? preference > 0 : CompareWithDistance(gapSQ, shapeRadius);
    }

    /// The candidate's distance is lessened by both radii and the best one's is not, which favours later candidates.
    /// The smaller unit wins a tie.
    bool CompareWithDistance(float distancesq, float shapeRadius) const {
        constexpr float TIE = 1e-4f;
        const float lessened = distancesq - shapeRadius * shapeRadius;
        return std::abs(DistanceSQ - lessened) < TIE ? shapeRadius < targetShapeRadius : lessened < DistanceSQ;
    }

    /// These give 1 for a better candidate, -1 for a worse one and 0 to let the distance decide.
    int CompareWithTrend(Entity entity) const;
    int CompareWithArmor(ArmorType armor) const;
    bool CompareWithHP(const AttributeComponent& candidate) const { return candidate.HPPercent() <= targetHPPercent; }
    bool IsArmorFit(ArmorType armor) const;
    void AcceptIfTargetable(Entity entity, float centerDistanceSQ, float shapeRadius);
    bool IsTargetable(CampRoster::Member& member) const {
        if (member.targetability == CampRoster::Targetability::Unknown) Learn(member);
        return member.targetability == CampRoster::Targetability::Targetable;
    }
    void Learn(CampRoster::Member& member) const;

    void Take(Entity entity, float centerDistanceSQ, float shapeRadius, const AttributeComponent& attribute) {
        Target = entity;
        DistanceSQ = centerDistanceSQ;
        targetShapeRadius = shapeRadius;
        // Only a trend compares the best one's armour and health; most searches have none.
        if (trendTypeInt == 0) return;
        targetArmorType = attribute.armorType;
        targetHPPercent = attribute.HPPercent();
    }
};

/// The living unit of a camp, the searcher included, with the least of its HP left.
struct FindLowestPercentHPFriend {
    const ComponentLookupContainer& lookup;
    UnitCampType selfCampType{};
    /// Only a unit below this counts.
    float lowestHPPercent = NO_LIMIT;
    Entity Target;

    bool Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&);
};

/// The first unit whose circle holds the indicator, or else the one nearest to it.
struct SearchEntityWithPositionInRange {
    const ComponentLookupContainer& lookup;
    UnitCampType selfCamp{};
    CollisionFilterType filterType{};
    Vec3 indicatorPosition{0};
    /// Only a unit nearer than this counts.
    float minDistancesq = NO_LIMIT;
    /// Only units within `triggerRange` of `playerPosition` count.
    bool requireTriggerDistance = false;
    float triggerRange = 0;
    Vec3 playerPosition{0};
    Entity target;

    bool Execute(Entity entity, const AgentBody&, const AgentShape& shape, const LocalTransform& transform);
};

/// Appends the living units that touch a circle.
struct SearchEntitiesWithPositionInCircleRange {
    const ComponentLookupContainer& lookup;
    UnitCampType selfCamp{};
    CollisionFilterType filterType{};
    float searchRange = 0;
    Vec3 indicatorPosition{0};
    std::vector<Entity>& targets;

    bool Execute(Entity entity, const AgentBody&, const AgentShape& shape, const LocalTransform& transform);
};

/// Appends the living units that touch a hit shape of any kind.
struct SearchEntitiesWithPositionInSectorRange {
    const ComponentLookupContainer& lookup;
    UnitCampType selfCamp{};
    CollisionFilterType filterType{};
    BulletCollision bulletCollision;
    LocalTransform bulletTransform;
    std::vector<Entity>& targets;

    bool Execute(Entity entity, const AgentBody&, const AgentShape& shape, const LocalTransform& transform);
};

/// Appends the living units whose basic attack is of one type and deals damage.
struct SearchEntitiesWithAttackType {
    const ComponentLookupContainer& lookup;
    UnitCampType selfCamp{};
    CollisionFilterType filterType{};
    bool canBePlayer = false;
    SkillType skillAttackType{};
    std::vector<Entity>& targets;

    bool Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&);
};

struct SearchEntityWithInstId {
    Lookup<Unit> unitLookup;
    std::int64_t targetInstId = 0;
    Entity targetEntity;

    bool Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&);
};

/// Appends the living units that a bullet's shape touches.
struct CheckCollisionAction {
    const ComponentLookupContainer& lookup;
    UnitCampType selfCampType{};
    CollisionFilterType filterType{};
    BulletCollision bulletCollision;
    Vec3 bulletPosition{0};
    float bulletRotationInXZ = 0;
    std::vector<Entity>& targets;

    void Execute(Entity entity, const AgentBody&, const AgentShape& shape, const LocalTransform& transform);
};

/// The nearest unit for a bullet to bounce to. Unlike the other searches, it takes the dying too.
struct GetBounceNextAction {
    const ComponentLookupContainer& lookup;
    const BulletCollisionData& collisionData;
    std::int64_t bulletId = 0;
    bool canRepeated = false;
    Entity owner;
    bool canBounceBackToOwner = false;
    Vec3 bulletPosition{0};
    float searchDistanceSQ = 0;
    UnitCampType selfCampType{};
    CollisionFilterType filterType{};
    float minDistanceSQ = NO_LIMIT;
    Entity target;

    void Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform& transform);
};

/// The living units that pass a filter as seen from `targetCampType`.
struct GetAliveEntitiesWithCamp {
    const ComponentLookupContainer& lookup;
    CollisionFilterType filterType{};
    UnitCampType targetCampType{};
    bool requireCanBeTarget = false;
    int selectConditionBit = 0;
    TargetList targets;

    bool Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&);
};

/// Sums the directions that lead a monster away from the player's units near it.
struct GetRunAwayDir {
    Lookup<UnitCamp> campLookup;
    Vec3 selfPosition{0};
    Vec3 dir{0};

    void Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform& transform);
};

/// Orders units by their distance to a point, nearest first.
struct DistanceComparer {
    Lookup<LocalTransform> transformLookup;
    Vec3 targetPos{0};

    int Compare(Entity x, Entity y) const;
    bool operator()(Entity x, Entity y) const { return Compare(x, y) < 0; }
};

}  // namespace EntitySearcher
}  // namespace hx
