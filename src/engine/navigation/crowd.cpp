#include "engine/navigation/crowd.h"

#include <algorithm>
#include <cmath>

#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/navigation/sonar.h"

namespace hx {
namespace {

/// The gap up to which two agents count as neighbours in contact.
constexpr float CONTACT_GAP = 0.1f;

/// Overlaps below this are left alone, which lets a packed crowd come to rest.
constexpr float TOLERATED_OVERLAP = 0.002f;
constexpr int PUSH_ROUNDS = 4;

/// Keeps agents that were placed on top of each other from jumping apart in a single frame.
constexpr float FASTEST_PUSH = 8;
constexpr float LIGHTEST_MASS = 0.001f;

/// An agent ahead is in the way only if the walker gains on it by this share of its own speed.
constexpr float CLOSING_SHARE = 0.25f;

/// How much nearer a walker must get for that to count as progress.
constexpr float PROGRESS_STEP = 0.1f;

/// Seconds without progress before a walker joins those who arrived, shoves straight on, and gives up.
constexpr float JOIN_AFTER = 0.75f;
constexpr float SHOVE_AFTER = 2;
constexpr float GIVE_UP_AFTER = 5;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

void Arrive(AgentBody& body) {
    body.Stop();
    body.progress.hasArrived = true;
}

void TrackProgress(AgentBody& body, float seconds) {
    AgentProgress& progress = body.progress;
    if (body.remainingDistance < progress.closestDistance - PROGRESS_STEP) {
        progress = {.closestDistance = body.remainingDistance};
    } else {
        progress.stalledSeconds += seconds;
    }
}

/// Ends the walk of an agent that is stuck against one who stands.
void SettleAgainst(AgentBody& walker, const AgentBody& other) {
    if (walker.isStopped || !other.isStopped) return;
    const bool sharesGoal = other.progress.hasArrived && other.destination == walker.destination;
    if (walker.progress.stalledSeconds > (sharesGoal ? JOIN_AFTER : GIVE_UP_AFTER)) Arrive(walker);
}

}  // namespace

void Crowd::Step(const World& world, float seconds) {
    Gather(world);
    SortByCell();
    for (const Member& member : _members) Steer(member, seconds);
    Move(seconds);
    SortByCell();
    FindContacts();
    PushApart(seconds);
    SettleJams();
    for (const Member& member : _members) {
        member.transform->position.x = member.position.x;
        member.transform->position.z = member.position.y;
    }
}

void Crowd::Gather(const World& world) {
    const auto colliders = world.GetLookup<const AgentCollider>();
    const auto steerings = world.GetLookup<const AgentSteering>();
    const auto avoidances = world.GetLookup<const AgentSonarAvoid>();
    _members.clear();
    _largestRadius = 0;
    world.Each<Agent, AgentBody, AgentShape, LocalTransform>(
        [&](Entity entity, const Agent& agent, AgentBody& body, const AgentShape& shape, LocalTransform& transform) {
            const AgentCollider* collider = colliders.TryGet(entity);
            const bool isSolid = shape.radius > 0;
            body.justCollided = false;
            if (body.isStopped) body.velocity = Vec3(0);
            _largestRadius = std::max(_largestRadius, shape.radius);
            _members.push_back({.position = OnGround(transform.position),
                                .velocity = OnGround(body.velocity),
                                .radius = shape.radius,
                                .layers = isSolid ? agent.layers : NavigationLayers::None,
                                .collidesWith = isSolid && collider ? collider->layers : NavigationLayers::None,
                                .body = &body,
                                .transform = &transform,
                                .shape = &shape,
                                .steering = steerings.TryGet(entity),
                                .avoidance = avoidances.TryGet(entity)});
        });
}

void Crowd::SortByCell() {
    _positions.clear();
    for (const Member& member : _members) _positions.push_back(member.position);
    _grid.Rebuild(_positions);
    _members.swap(_unsorted);
    _members.clear();
    for (const uint32_t index : _grid.Order()) _members.push_back(_unsorted[index]);
}

void Crowd::Steer(const Member& member, float seconds) const {
    AgentBody& body = *member.body;
    if (body.isStopped || !member.steering) return;
    const AgentSteering& steering = *member.steering;
    const Vec2 toGoal = OnGround(body.destination) - member.position;
    body.remainingDistance = Length(toGoal);
    if (!(body.remainingDistance > std::max(steering.stoppingDistance, 0.0f))) return Arrive(body);
    TrackProgress(body, seconds);

    const Vec2 forward = toGoal / body.remainingDistance;
    const float brakingSpeed = steering.autoBraking ? body.remainingDistance * steering.acceleration : steering.speed;
    const float speed = std::max(0.0f, std::min(steering.speed, brakingSpeed));
    const bool avoids = body.useSonarAvoid && member.avoidance && member.radius > 0 &&
                        body.progress.stalledSeconds < SHOVE_AFTER;
    const Vec2 wanted = avoids ? AvoidOthers(member, forward, speed) : forward * speed;

    Vec2 velocity = member.velocity + (wanted - member.velocity) * std::min(steering.acceleration * seconds, 1.0f);
    const bool wouldOvershoot = Dot(velocity, forward) * seconds > body.remainingDistance;
    if (wouldOvershoot) velocity = toGoal / seconds;
    body.velocity = {velocity.x, 0, velocity.y};
}

Vec2 Crowd::AvoidOthers(const Member& member, Vec2 forward, float speed) const {
    const AgentSonarAvoid& avoidance = *member.avoidance;
    const float remaining = member.body->remainingDistance;
    const Vec2 straightVelocity = forward * speed;
    // The watched circle begins at the agent's back and reaches as far ahead as it looks.
    const float lead = std::max(avoidance.radius - member.radius, 0.0f) / 2;
    const Vec2 center = member.position + forward * lead;
    const float watched = lead + member.radius;

    Sonar sonar(forward, avoidance.angle);
    _grid.EachStretch(center, watched + _largestRadius, [&](uint32_t begin, uint32_t end) {
        for (uint32_t index = begin; index < end && !sonar.IsClosed(); ++index) {
            const Member& other = _members[index];
            const Vec2 fromCenter = other.position - center;
            const float reach = watched + other.radius;
            if (Dot(fromCenter, fromCenter) > reach * reach) continue;
            if (&other == &member || !Overlap(avoidance.layers, other.layers)) continue;

            const Vec2 offset = other.position - member.position;
            const bool isBeyondGoal = Dot(offset, forward) >= remaining;
            const bool keepsPace = Dot(straightVelocity - other.velocity, forward) < CLOSING_SHARE * speed;
            if (!isBeyondGoal && !keepsPace) sonar.AddObstacle(offset, member.radius + other.radius);
        }
    });

    const auto heading = sonar.BestHeading(member.velocity);
    if (!heading) return Vec2(0);
    const float detour = std::min(2 * heading->degreesOff / std::max(avoidance.maxAngle, 1.0f), 1.0f);
    return heading->direction * (speed * (1 - detour * detour));
}

void Crowd::Move(float seconds) {
    for (Member& member : _members) member.position += OnGround(member.body->velocity) * seconds;
}

void Crowd::FindContacts() {
    _contacts.clear();
    for (uint32_t first = 0; first < _members.size(); ++first) {
        const Member& member = _members[first];
        if (member.collidesWith == NavigationLayers::None) continue;
        // The larger of two finds the pair, so one giant does not widen everybody's search.
        _grid.EachStretch(member.position, 2 * member.radius + CONTACT_GAP, [&](uint32_t begin, uint32_t end) {
            for (uint32_t second = begin; second < end; ++second) {
                const Member& other = _members[second];
                if (other.radius > member.radius || (other.radius == member.radius && second <= first)) continue;
                const Vec2 offset = other.position - member.position;
                const float reach = member.radius + other.radius + CONTACT_GAP;
                if (Dot(offset, offset) < reach * reach && Overlap(member.collidesWith, other.layers) &&
                    Overlap(other.collidesWith, member.layers)) {
                    _contacts.push_back({first, second, ShareOfPush(member, other)});
                }
            }
        });
    }
}

float Crowd::ShareOfPush(const Member& first, const Member& second) {
    if (first.shape->isStableShape != second.shape->isStableShape) return first.shape->isStableShape ? 0 : 1;
    if (first.shape->isStableShape && first.body->forceCollisionCheck != second.body->forceCollisionCheck) {
        return first.body->forceCollisionCheck ? 1 : 0;
    }
    const float firstMass = std::max(LIGHTEST_MASS, first.shape->mass);
    const float secondMass = std::max(LIGHTEST_MASS, second.shape->mass);
    return secondMass / (firstMass + secondMass);
}

void Crowd::PushApart(float seconds) {
    const float longestPush = FASTEST_PUSH * seconds;
    for (int round = 0; round < PUSH_ROUNDS; ++round) {
        for (const Contact& contact : _contacts) {
            Member& first = _members[contact.first];
            Member& second = _members[contact.second];
            const Vec2 offset = second.position - first.position;
            const float apart = first.radius + second.radius;
            const float nearest = apart - TOLERATED_OVERLAP;
            if (Dot(offset, offset) >= nearest * nearest) continue;

            const float distance = Length(offset);
            // Two on the very same spot part in a direction that differs from pair to pair.
            const auto angle = static_cast<float>(contact.first + 2 * contact.second);
            const Vec2 away = distance > 0 ? offset / distance : Vec2(std::cos(angle), std::sin(angle));
            const Vec2 push = away * std::min(apart - distance, longestPush);
            first.position -= push * contact.firstShare;
            second.position += push * (1 - contact.firstShare);
            first.body->justCollided = true;
            second.body->justCollided = true;
        }
    }
}

void Crowd::SettleJams() const {
    for (const Contact& contact : _contacts) {
        AgentBody& first = *_members[contact.first].body;
        AgentBody& second = *_members[contact.second].body;
        SettleAgainst(first, second);
        SettleAgainst(second, first);
    }
}

}  // namespace hx
