/*
 * Holds the per-agent steps of the battle's target searches. Most steps first filter an agent by
 * camp and life, then test a distance, shape or property, and write what they find into their own
 * fields. Those fields double as the running best, so a search starts from a fresh record.
 * CampRoster serves FindNearestEnemyAction: Refresh drops the old places, and the first request
 * for a camp fills its list again.
 */
#include "battle/data/entity_searcher.h"

#include "battle/data/bullet_collision_checker.h"
#include "battle/data/records/bullets/bullet_collision_data.h"
#include "engine/ecs/world.h"

namespace hx::EntitySearcher {
namespace {

template <class Flag>
bool HasFlag(int bits, Flag flag) {
    // One shared bit is enough, so a mask of several bits such as TrendWithArmor matches when at
    // least one of them is set.
    return (bits & static_cast<int>(flag)) != 0;
}

/// The unit's combat record, if it passes the filter.
const CombatComponent* Filtered(const ComponentLookupContainer& lookup, Entity entity, UnitCampType selfCamp,
                                CollisionFilterType filterType) {
    const CombatComponent* combat = lookup.combatLookup.TryGet(entity);
    const UnitCamp* camp = lookup.campLookup.TryGet(entity);
    // A unit without a combat or camp record fails the filter, whatever the filter type.
    if (combat == nullptr || camp == nullptr) return nullptr;
    return UnitCamp::IsTargetCampWithFilter(selfCamp, camp->camp, filterType, combat->isPlayer) ? combat : nullptr;
}

// The result serves both as a yes or no and as the record, which saves callers a second lookup.
const CombatComponent* FilteredAlive(const ComponentLookupContainer& lookup, Entity entity, UnitCampType selfCamp,
                                     CollisionFilterType filterType) {
    const CombatComponent* combat = Filtered(lookup, entity, selfCamp, filterType);
    return combat != nullptr && combat->isAlive ? combat : nullptr;
}

float Square(float value) { return value * value; }

}  // namespace

void CampRoster::Refresh(const ComponentLookupContainer& lookup) {
    // The lookups are copied because Camp fills a list later, when no container is at hand.
    _transforms = lookup.transformLookup;
    _shapes = lookup.agentShapeLookup;
    _blue.isFilled = false;
    _red.isFilled = false;
    // Transforms are not part of the layout: Fill looks them up anew and skips an agent that has
    // none.
    const Layout layout{.world = lookup.world,
                        .shapes = lookup.agentShapeLookup.Changes(),
                        .bodies = lookup.agentBodyLookup.Changes(),
                        .camps = lookup.campLookup.Changes()};
    if (_listed == layout) return;
    // This must come before List, which reaches the world through _listed.
    _listed = layout;
    List();
}

// The world walks agents in the order of their shapes, as a scan does.
void CampRoster::List() {
    // Every camp but Red goes to the blue list. Camp makes the same split, so the two must change
    // together.
    _blue.entities.clear();
    _red.entities.clear();
    _listed->world->Each<const AgentShape, const AgentBody, const UnitCamp>(
        [this](Entity entity, const AgentShape&, const AgentBody&, const UnitCamp& camp) {
            (camp.camp == UnitCampType::Red ? _red : _blue).entities.push_back(entity);
        });
}

// New members start with unknown targetability, so what was learned in an earlier pass is dropped
// here. The radius needs no check, since List takes only entities with a shape.
void CampRoster::Fill(Listing& listing) {
    listing.members.clear();
    for (const Entity entity : listing.entities) {
        if (const LocalTransform* transform = _transforms.TryGet(entity)) {
            listing.members.push_back({entity, transform->position, _shapes[entity].radius});
        }
    }
    listing.isFilled = true;
}

bool CommonSelectCondition(const ComponentLookupContainer& lookup, Entity entity, int selectBit) {
    const bool wantsHurt = HasFlag(selectBit, EntitySearcherSelectConditionType::NotFullHP);
    const bool wantsFull = HasFlag(selectBit, EntitySearcherSelectConditionType::FullHP);
    // Leaving here without a condition lets units pass without a look at their attributes. With
    // both bits set no unit passes, since HP cannot be below 1 and at least 1 at once.
    if (!wantsHurt && !wantsFull) return true;
    const float hpPercent = lookup.attributeLookup[entity].HPPercent();
    return (!wantsHurt || hpPercent < 1) && (!wantsFull || hpPercent >= 1);
}

int FindNearestEnemyAction::CompareWithTrend(Entity entity) const {
    const AttributeComponent* candidate = lookup.attributeLookup.TryGet(entity);
    if (candidate == nullptr) return -1;
    // Armour bits settle the matter alone, and the HP trend is then not asked. For the HP trend,
    // equal HP counts as better, while higher HP gives 0 and leaves the choice to distance.
    if (HasFlag(trendTypeInt, TrendWithArmor)) return CompareWithArmor(candidate->armorType);
    return HasFlag(trendTypeInt, SkillTargetSelectTrendType::MinHPPercent) && CompareWithHP(*candidate) ? 1 : 0;
}

int FindNearestEnemyAction::CompareWithArmor(ArmorType armor) const {
    // Error here means that no best one has set an armour yet, so the first candidate wins
    // whatever it wears. After that an unfit candidate loses, and a fit one replaces an unfit best
    // or ties with a fit one.
    if (targetArmorType == ArmorType::Error) return 1;
    if (!IsArmorFit(armor)) return -1;
    return IsArmorFit(targetArmorType) ? 0 : 1;
}

bool FindNearestEnemyAction::IsArmorFit(ArmorType armor) const {
    // Each armour value owns the bit at its own position: a trend of 6 fits the values 1 and 2.
    // The range test comes first to keep the shift within the enum.
    return armor >= ArmorType::Error && armor < ArmorType::END && HasFlag(trendTypeInt, 1 << static_cast<int>(armor));
}

// Runs only for a candidate that has already won the comparison, so the losers cost no combat
// lookup.
void FindNearestEnemyAction::AcceptIfTargetable(Entity entity, float centerDistanceSQ, float shapeRadius) {
    const CombatComponent* combat = lookup.combatLookup.TryGet(entity);
    const AttributeComponent* attribute = lookup.attributeLookup.TryGet(entity);
    if (combat == nullptr || attribute == nullptr || !combat->canBeTarget()) return;
    Take(entity, centerDistanceSQ, shapeRadius, *attribute);
}

// Applies the same test as AcceptIfTargetable but stores the answer on the member for later
// searches in the pass. Targetable implies a non-null attribute, which ScanEnemies relies on when
// it dereferences it.
void FindNearestEnemyAction::Learn(CampRoster::Member& member) const {
    const CombatComponent* combat = lookup.combatLookup.TryGet(member.entity);
    member.attribute = lookup.attributeLookup.TryGet(member.entity);
    const bool isTargetable = combat != nullptr && member.attribute != nullptr && combat->canBeTarget();
    member.targetability =
        isTargetable ? CampRoster::Targetability::Targetable : CampRoster::Targetability::Untargetable;
}

bool FindLowestPercentHPFriend::Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&) {
    if (!FilteredAlive(lookup, entity, selfCampType, CollisionFilterType::Friend)) return false;
    const AttributeComponent* attribute = lookup.attributeLookup.TryGet(entity);
    // The strict comparison keeps the first of several units with equal HP.
    if (attribute != nullptr && attribute->HPPercent() < lowestHPPercent) {
        Target = entity;
        lowestHPPercent = attribute->HPPercent();
    }
    return false;
}

bool SearchEntityWithPositionInRange::Execute(Entity entity, const AgentBody&, const AgentShape& shape,
                                              const LocalTransform& transform) {
    if (!FilteredAlive(lookup, entity, selfCamp, filterType)) return false;
    // The unit's own radius extends the reach: a range of 5 and a radius of 1 accept a centre up
    // to 6 away.
    if (requireTriggerDistance &&
        DistanceSquared(transform.position, playerPosition) > Square(triggerRange + shape.radius))
        return false;

    const float distanceSQ = DistanceSquared(transform.position, indicatorPosition);
    const bool holdsIndicator = distanceSQ < Square(shape.radius);
    // A unit that holds the indicator is taken even when an earlier one was nearer or
    // minDistancesq would bar it, and it ends the scan.
    if (holdsIndicator || distanceSQ < minDistancesq) {
        target = entity;
        minDistancesq = distanceSQ;
    }
    return holdsIndicator;
}

bool SearchEntitiesWithPositionInCircleRange::Execute(Entity entity, const AgentBody&, const AgentShape& shape,
                                                      const LocalTransform& transform) {
    // The distance is tested first, so units out of reach skip the record lookups. Circles that
    // merely meet at the edge do not count.
    const bool touches = DistanceSquared(transform.position, indicatorPosition) < Square(shape.radius + searchRange);
    if (touches && FilteredAlive(lookup, entity, selfCamp, filterType)) targets.push_back(entity);
    return false;
}

bool SearchEntitiesWithPositionInSectorRange::Execute(Entity entity, const AgentBody&, const AgentShape& shape,
                                                      const LocalTransform& transform) {
    if (FilteredAlive(lookup, entity, selfCamp, filterType) &&
        BulletCollisionChecker::CheckCollision(bulletTransform, bulletCollision, transform, shape)) {
        targets.push_back(entity);
    }
    return false;
}

bool SearchEntitiesWithAttackType::Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&) {
    const CombatComponent* combat = FilteredAlive(lookup, entity, selfCamp, filterType);
    if (combat == nullptr || (combat->isPlayer && !canBePlayer)) return false;
    if (combat->attackTypeIsDamage && combat->attackType == skillAttackType) targets.push_back(entity);
    return false;
}

// Neither camp nor life is checked, so a dead unit is found too. Without a match targetEntity
// stays as it was.
bool SearchEntityWithInstId::Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&) {
    const Unit* unit = unitLookup.TryGet(entity);
    if (unit == nullptr || unit->instId != targetInstId) return false;
    targetEntity = entity;
    return true;
}

void CheckCollisionAction::Execute(Entity entity, const AgentBody&, const AgentShape& shape,
                                   const LocalTransform& transform) {
    // The yaw comes in already worked out, so it is not derived again for each agent.
    if (FilteredAlive(lookup, entity, selfCampType, filterType) &&
        BulletCollisionChecker::CheckCollision(bulletPosition, bulletCollision, bulletRotationInXZ, transform.position,
                                               shape.radius)) {
        targets.push_back(entity);
    }
}

void GetBounceNextAction::Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform& transform) {
    if (!Filtered(lookup, entity, selfCampType, filterType)) return;
    if (entity == owner && !canBounceBackToOwner) return;
    float hitTime = 0;
    // A recorded hit bars the unit only if its time is above zero.
    if (!canRepeated && collisionData.TryGetCollision(bulletId, entity, hitTime) && hitTime > 0) return;

    const float distanceSQ = DistanceSquared(transform.position, bulletPosition);
    // The search limit itself is within reach, but a later unit at the same distance does not
    // replace the first.
    if (distanceSQ <= searchDistanceSQ && distanceSQ < minDistanceSQ) {
        target = entity;
        minDistanceSQ = distanceSQ;
    }
}

bool GetAliveEntitiesWithCamp::Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform&) {
    const CombatComponent* combat = FilteredAlive(lookup, entity, targetCampType, filterType);
    if (combat == nullptr || (requireCanBeTarget && !combat->canBeTarget())) return false;
    // The list has a fixed capacity, so fullness is tested before the append, and again afterwards
    // to stop the scan as soon as it fills.
    if (!targets.IsFull() && CommonSelectCondition(lookup, entity, selectConditionBit)) targets.push_back(entity);
    return targets.IsFull();
}

void GetRunAwayDir::Execute(Entity entity, const AgentBody&, const AgentShape&, const LocalTransform& transform) {
    const UnitCamp* camp = campLookup.TryGet(entity);
    // Each unit adds a direction of length 1, so numbers count and nearness does not. Units on
    // opposite sides cancel out, and the sum is left unnormalized.
    if (camp != nullptr && camp->camp != UnitCampType::Red) dir += Normalize(selfPosition - transform.position);
}

// Squared distances give the same order without a root. Equal distances give 0, so operator() is
// false both ways, as a sort requires.
int DistanceComparer::Compare(Entity x, Entity y) const {
    const float xDistanceSQ = DistanceSquared(transformLookup[x].position, targetPos);
    const float yDistanceSQ = DistanceSquared(transformLookup[y].position, targetPos);
    if (xDistanceSQ < yDistanceSQ) return -1;
    return xDistanceSQ > yDistanceSQ ? 1 : 0;
}

}  // namespace hx::EntitySearcher
