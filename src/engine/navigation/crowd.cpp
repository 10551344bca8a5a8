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

/// An agent ahead is in the way unless it moves on at this share of the walker's speed.
constexpr float PACE_SHARE = 0.5f;

/// The widest turn, in degrees, that a walker makes for oncoming traffic.
constexpr float WIDEST_SIDESTEP = 50;

/// A walker that is shut in closes up by this share of the gap per second.
constexpr float CLOSE_UP_RATE = 4;

/// Seconds between the looks of one that has closed up. It spares the core of a crowd most of its work.
constexpr float SHUT_IN_REST = 0.1f;

/// How much nearer a walker must get for that to count as progress.
constexpr float PROGRESS_STEP = 0.1f;

/// Seconds without progress before a walker joins those who arrived, shoves straight on, and gives up.
constexpr float JOIN_AFTER = 0.75f;
constexpr float SHOVE_AFTER = 2;
constexpr float GIVE_UP_AFTER = 5;

/// `&&` without its branches, which in a crowd the processor cannot predict.
bool All(auto... conditions) { return (static_cast<int>(conditions) & ...) != 0; }

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// Whether two courses are more than 120 degrees apart.
bool AreOpposed(Vec2 course, Vec2 other) { return glm::dot(course, other) < -0.5f; }

/// The direction across `axis` that lies nearer to `direction`. Two who meet head-on part this way, so that they slip
/// past each other instead of locking.
Vec2 Sideways(Vec2 direction, Vec2 axis) {
    const Vec2 left = Normalize(Vec2(-axis.y, axis.x));
    return glm::dot(direction, left) >= 0 ? left : -left;
}

/// For agents on the very same spot.
Vec2 ArbitraryDirection(uint32_t key) { return {std::cos(static_cast<float>(key)), std::sin(static_cast<float>(key))}; }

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
        if (member.hasCollided) member.body->justCollided = true;
    }
}

void Crowd::Gather(const World& world) {
    const auto colliders = world.GetLookup<const AgentCollider>();
    const auto steerings = world.GetLookup<const AgentSteering>();
    const auto avoidances = world.GetLookup<AgentSonarAvoid>();
    _members.clear();
    _largestRadius = 0;
    world.Each<Agent, AgentBody, AgentShape, LocalTransform>(
        [&](Entity entity, const Agent& agent, AgentBody& body, const AgentShape& shape, LocalTransform& transform) {
            const AgentCollider* collider = colliders.TryGet(entity);
            const bool isSolid = shape.radius > 0;
            body.justCollided = false;
            if (body.isStopped) body.velocity = Vec3(0);
            _largestRadius = std::max(_largestRadius, shape.radius);
            _members.push_back(
                {.position = OnGround(transform.position),
                 .velocity = OnGround(body.velocity),
                 .course = body.isStopped ? Vec2(0) : Normalize(OnGround(body.destination - transform.position)),
                 .radius = shape.radius,
                 .layers = isSolid ? agent.layers : NavigationLayers::None,
                 .collidesWith = isSolid && collider ? collider->layers : NavigationLayers::None,
                 .body = &body,
                 .transform = &transform,
                 .shape = &shape,
                 .steering = steerings.TryGet(entity),
                 .avoidance = avoidances.TryGet(entity),
                 .hasCollided = false});
        });
}

void Crowd::SortByCell() {
    _near.resize(_members.size());
    _positions.clear();
    for (const Member& member : _members) _positions.push_back(member.position);
    _grid.Rebuild(_positions);
    _members.swap(_unsorted);
    _members.clear();
    for (const uint32_t index : _grid.Order()) _members.push_back(_unsorted[index]);
}

template <class Test>
std::span<const uint32_t> Crowd::FindNear(Vec2 center, float reach, const Test& accepts) {
    size_t count = 0;
    _grid.EachStretch(center, reach, [&](uint32_t begin, uint32_t end) {
        for (uint32_t index = begin; index < end; ++index) {
            _near[count] = index;
            count += accepts(_members[index]);
        }
    });
    return {_near.data(), count};
}

void Crowd::Steer(const Member& member, float seconds) {
    AgentBody& body = *member.body;
    if (body.isStopped || !member.steering) return;
    const AgentSteering& steering = *member.steering;
    const Vec2 toGoal = OnGround(body.destination) - member.position;
    body.remainingDistance = Length(toGoal);
    if (!(body.remainingDistance > std::max(steering.stoppingDistance, 0.0f))) return Arrive(body);
    TrackProgress(body, seconds);

    const float brakingSpeed = steering.autoBraking ? body.remainingDistance * steering.acceleration : steering.speed;
    const float speed = std::max(0.0f, std::min(steering.speed, brakingSpeed));
    const bool avoids =
        body.useSonarAvoid && member.avoidance && member.radius > 0 && body.progress.stalledSeconds < SHOVE_AFTER;
    const Vec2 wanted = avoids ? AvoidOthers(member, speed, seconds) : member.course * speed;

    Vec2 velocity = member.velocity + (wanted - member.velocity) * std::min(steering.acceleration * seconds, 1.0f);
    const bool wouldOvershoot = glm::dot(velocity, member.course) * seconds > body.remainingDistance;
    if (wouldOvershoot) velocity = toGoal / seconds;
    body.velocity = {velocity.x, 0, velocity.y};
}

Vec2 Crowd::AvoidOthers(const Member& member, float speed, float seconds) {
    AgentSonarAvoid& avoidance = *member.avoidance;
    avoidance.restSeconds = std::max(avoidance.restSeconds - seconds, 0.0f);
    if (avoidance.restSeconds > 0) return Vec2(0);

    const Vec2 forward = member.course;
    const float remaining = member.body->remainingDistance;
    // The watched circle begins at the agent's back and reaches as far ahead as it looks.
    const float lead = std::max(avoidance.radius - member.radius, 0.0f) / 2;
    const Vec2 center = member.position + forward * lead;
    const float watched = lead + member.radius;

    Sonar sonar(forward, avoidance.angle);
    bool meetsTraffic = false;
    const auto isInTheWay = [&](const Member& other) {
        const float reach = watched + other.radius;
        return All(LengthSquared(other.position - center) <= reach * reach,
                   glm::dot(other.position - member.position, forward) < remaining,
                   glm::dot(other.velocity, forward) <= PACE_SHARE * speed, &other != &member,
                   Overlap(avoidance.layers, other.layers));
    };
    for (const uint32_t index : FindNear(center, watched + _largestRadius, isInTheWay)) {
        const Member& other = _members[index];
        sonar.AddObstacle(other.position - member.position, member.radius + other.radius);
        meetsTraffic |= AreOpposed(forward, other.course);
    }

    const auto heading = sonar.BestHeading(member.velocity);
    // Going round an oncoming crowd only makes two walls; pressing on lets lanes form.
    if (meetsTraffic && (!heading || heading->degreesOff > WIDEST_SIDESTEP)) return forward * speed;
    if (!heading) {
        if (sonar.FreeDistance() < CONTACT_GAP) avoidance.restSeconds = SHUT_IN_REST;
        return forward * std::min(speed, sonar.FreeDistance() * CLOSE_UP_RATE);
    }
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
        const auto isSmallerAndTouches = [&](const Member& other) {
            const float reach = member.radius + other.radius + CONTACT_GAP;
            return All(other.radius <= member.radius, !All(other.radius == member.radius, &other <= &member),
                       LengthSquared(other.position - member.position) < reach * reach,
                       Overlap(member.collidesWith, other.layers), Overlap(other.collidesWith, member.layers));
        };
        for (const uint32_t second : FindNear(member.position, 2 * member.radius + CONTACT_GAP, isSmallerAndTouches)) {
            const Member& other = _members[second];
            _contacts.push_back({first, second, ShareOfPush(member, other), AreOpposed(member.course, other.course)});
        }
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
    for (int round = 0; round < PUSH_ROUNDS; ++round) {
        for (const Contact& contact : _contacts) PushApart(contact, FASTEST_PUSH * seconds);
    }
}

void Crowd::PushApart(const Contact& contact, float longestPush) {
    Member& first = _members[contact.first];
    Member& second = _members[contact.second];
    const Vec2 offset = second.position - first.position;
    const float distance = std::sqrt(LengthSquared(offset));
    const float overlap = first.radius + second.radius - distance;
    if (overlap < TOLERATED_OVERLAP) return;

    Vec2 away = distance > 0 ? offset / distance : ArbitraryDirection(contact.first + 2 * contact.second);
    if (contact.areOpposed) away = Sideways(away, first.course - second.course);
    const Vec2 push = away * std::min(overlap, longestPush);
    first.position -= push * contact.firstShare;
    second.position += push * (1 - contact.firstShare);
    first.hasCollided = true;
    second.hasCollided = true;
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
