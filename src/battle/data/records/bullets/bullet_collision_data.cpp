/*
 * Keeps a list of hits for each bullet id, with one entry per target, and recycles the map entries
 * of removed bullets. Writes go through OpenHits, which creates a missing list, and reads through
 * HitsOf, which yields an empty span instead.
 */
#include "battle/data/records/bullets/bullet_collision_data.h"

#include <algorithm>
#include <utility>

namespace hx {

void BulletCollisionData::AddCollision(std::int64_t bulletId, Entity target, float time) {
    std::vector<Hit>& hits = OpenHits(bulletId);
    const auto earlier = std::ranges::find(hits, target, &Hit::target);
    if (earlier != hits.end()) {
        // Only the time changes; the hit keeps its place, so the front stays the first victim and
        // the size counts different targets.
        earlier->time = time;
    } else {
        hits.push_back({target, time});
    }
}

void BulletCollisionData::AddCollision(std::int64_t bulletId, std::span<const Entity> targets, float time) {
    for (const Entity target : targets) AddCollision(bulletId, target, time);
}

void BulletCollisionData::CopyCollision(std::int64_t bulletId, std::int64_t newBulletId) {
    // The span stays valid while the new bullet's list is created, because a rehash of an
    // unordered_map does not move its elements.
    for (const Hit& hit : HitsOf(bulletId)) AddCollision(newBulletId, hit.target, hit.time);
}

bool BulletCollisionData::TryGetCollision(std::int64_t bulletId, Entity target, float& time) const {
    const std::span<const Hit> hits = HitsOf(bulletId);
    const auto hit = std::ranges::find(hits, target, &Hit::target);
    time = hit != hits.end() ? hit->time : 0;
    return hit != hits.end();
}

bool BulletCollisionData::TryGetLastHitEntity(std::int64_t bulletId, Entity& entity) const {
    const std::span<const Hit> hits = HitsOf(bulletId);
    entity = hits.empty() ? Entity{} : hits.front().target;
    return !hits.empty();
}

int BulletCollisionData::TryGetHitCount(std::int64_t bulletId) const {
    return static_cast<int>(HitsOf(bulletId).size());
}

void BulletCollisionData::RemoveBullet(std::int64_t bulletId) {
    // An unknown id extracts an empty node, which is not kept.
    if (HitMap::node_type entry = collisionMap.extract(bulletId)) _spareEntries.push_back(std::move(entry));
}

std::span<const BulletCollisionData::Hit> BulletCollisionData::HitsOf(std::int64_t bulletId) const {
    const auto found = collisionMap.find(bulletId);
    return found != collisionMap.end() ? found->second : std::span<const Hit>();
}

std::vector<BulletCollisionData::Hit>& BulletCollisionData::OpenHits(std::int64_t bulletId) {
    if (_spareEntries.empty() || collisionMap.contains(bulletId)) return collisionMap[bulletId];
    HitMap::node_type entry = std::move(_spareEntries.back());
    _spareEntries.pop_back();
    // A key can be changed only while its node is outside the map. Clearing the old hits keeps the
    // vector's capacity for the new bullet.
    entry.key() = bulletId;
    entry.mapped().clear();
    return collisionMap.insert(std::move(entry)).position->second;
}

}  // namespace hx
