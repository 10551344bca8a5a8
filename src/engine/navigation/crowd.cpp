#include "engine/navigation/crowd.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/navigation/clear_distance.h"
#include "engine/navigation/direction.h"
#include "engine/navigation/sonar.h"
#include "engine/navigation/square_root.h"

namespace hx {
namespace {

/// The gap up to which two agents count as neighbours in contact.
constexpr float CONTACT_GAP = 0.1f;

constexpr int PUSH_ROUNDS = 4;

/// A crowd that pushed more than one of this many of its pairs in the first round of the last step is pushed in waves.
/// A push in turn waits for the one before, so a round in turn costs about as much as one in waves once a tenth of its
/// pairs push, and sorting the contacts into waves about as much as two rounds in waves. Timed on a fight's frames, a
/// fifth cost least: a seventh made the pushes themselves cheaper, but not the frame.
constexpr size_t PUSHED_SHARE_FOR_WAVES = 5;

/// The contacts' array grows by doubling, from this.
constexpr size_t FIRST_ROOM_FOR_CONTACTS = 256;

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

/// Four of a field, or of a test's answers, worked on at once. The same operations in each lane give the same bits as
/// they do one at a time.
using Lanes = float __attribute__((ext_vector_type(4)));
/// Members' indices and layers fit in these, and a test's answers are all ones or all zeros in each lane.
using LaneInts = int32_t __attribute__((ext_vector_type(4)));
constexpr uint32_t LANES = 4;
constexpr LaneInts LANE_OFFSETS = {0, 1, 2, 3};

/// A bit for each lane whose answer is yes, the first lane's lowest.
uint32_t LaneBits(LaneInts answers) {
#if defined(__SSE__)
    // The lanes' top bits, which an answer sets with all the others.
    return static_cast<uint32_t>(_mm_movemask_ps(std::bit_cast<__m128>(answers)));
#else
    return static_cast<uint32_t>((answers[0] & 1) | (answers[1] & 2) | (answers[2] & 4) | (answers[3] & 8));
#endif
}

/// For each set of lane bits, the lanes that are set, first to last, then zeros; and how many are set. A chunk's kept
/// members are written with one store, instead of one store for every lane and a count that each store waits on.
struct PackedLanes {
    alignas(16) std::array<int32_t, LANES> lanes;
    uint32_t count;
};

constexpr std::array<PackedLanes, 1 << LANES> PACKED_LANES = [] {
    std::array<PackedLanes, 1 << LANES> packings{};
    for (uint32_t bits = 0; bits < packings.size(); ++bits) {
        for (uint32_t lane = 0; lane < LANES; ++lane) {
            if (bits >> lane & 1) packings[bits].lanes[packings[bits].count++] = static_cast<int32_t>(lane);
        }
    }
    return packings;
}();

template <class Vector, class Value>
Vector LoadLanes(const Value* values) {
    static_assert(sizeof(Vector) == LANES * sizeof(Value));
    Vector lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

/// The x and the y of four places.
std::pair<Lanes, Lanes> LoadPlaces(const Vec2* places) {
    const auto low = LoadLanes<Lanes>(&places[0].x);
    const auto high = LoadLanes<Lanes>(&places[2].x);
    return {__builtin_shufflevector(low, high, 0, 2, 4, 6), __builtin_shufflevector(low, high, 1, 3, 5, 7)};
}

/// The x and the y of the places at four indices.
std::pair<Lanes, Lanes> GatherPlaces(const Vec2* places, const uint32_t* indices) {
    using Place = float __attribute__((ext_vector_type(2)));
    const auto place = [&](uint32_t lane) {
        Place place;
        std::memcpy(&place, &places[indices[lane]], sizeof place);
        return place;
    };
    const Lanes low = __builtin_shufflevector(place(0), place(1), 0, 1, 2, 3);
    const Lanes high = __builtin_shufflevector(place(2), place(3), 0, 1, 2, 3);
    return {__builtin_shufflevector(low, high, 0, 2, 4, 6), __builtin_shufflevector(low, high, 1, 3, 5, 7)};
}

void ScatterPlaces(Vec2* places, const uint32_t* indices, Lanes xs, Lanes ys) {
    const Lanes low = __builtin_shufflevector(xs, ys, 0, 4, 1, 5);
    const Lanes high = __builtin_shufflevector(xs, ys, 2, 6, 3, 7);
    std::memcpy(&places[indices[0]], &low, sizeof(Vec2));
    std::memcpy(&places[indices[1]], reinterpret_cast<const char*>(&low) + sizeof(Vec2), sizeof(Vec2));
    std::memcpy(&places[indices[2]], &high, sizeof(Vec2));
    std::memcpy(&places[indices[3]], reinterpret_cast<const char*>(&high) + sizeof(Vec2), sizeof(Vec2));
}

/// `yes` where `answers` is all ones, `no` where it is zero.
Lanes Choose(LaneInts answers, Lanes yes, Lanes no) {
    return std::bit_cast<Lanes>((answers & std::bit_cast<LaneInts>(yes)) | (~answers & std::bit_cast<LaneInts>(no)));
}

/// Correctly rounded, as one at a time.
Lanes SquareRoots(Lanes values) {
#if defined(__SSE__)
    return std::bit_cast<Lanes>(_mm_sqrt_ps(std::bit_cast<__m128>(values)));
#else
    return {SquareRoot(values[0]), SquareRoot(values[1]), SquareRoot(values[2]), SquareRoot(values[3])};
#endif
}

/// Calls `visit(chunk, wanted)` for chunks of `LANES` members, the first of each at `chunk`, that together cover
/// [begin, end) of `count` members, of which there are at least `LANES`; `wanted` marks the lanes in the range. A
/// stretch of a grid mostly holds a few members, and a loop over each of them would end where the processor cannot
/// foresee. A chunk that would run past the last member starts early enough not to.
template <class Visit>
void EachChunk(uint32_t begin, uint32_t end, uint32_t count, const Visit& visit) {
    for (uint32_t at = begin; at < end; at += LANES) {
        const uint32_t chunk = std::min(at, count - LANES);
        const LaneInts members = static_cast<int32_t>(chunk) + LANE_OFFSETS;
        visit(chunk, (members >= static_cast<int32_t>(at)) & (members < static_cast<int32_t>(end)));
    }
}

/// `&&` without its branches, which in a crowd the processor cannot predict.
bool All(auto... conditions) { return (static_cast<int>(conditions) & ...) != 0; }

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// Whether two arrays of values without padding hold the same bits.
template <class T>
bool HaveSameBytes(std::span<const T> some, std::span<const T> others) {
    return some.size() == others.size() &&
           (some.empty() || std::memcmp(some.data(), others.data(), some.size_bytes()) == 0);
}

/// Two courses are opposed when they are more than 120 degrees apart: when their dot product is below this.
constexpr float OPPOSED_COURSES = -0.5f;

bool AreOpposed(Vec2 course, Vec2 other) { return glm::dot(course, other) < OPPOSED_COURSES; }

/// The direction across `axis` that lies nearer to `direction`. Two who meet head-on part this way, so that they slip
/// past each other instead of locking.
Vec2 Sideways(Vec2 direction, Vec2 axis) {
    const Vec2 left = Normalize(Vec2(-axis.y, axis.x));
    return glm::dot(direction, left) >= 0 ? left : -left;
}

/// What the agents on any layer have in common.
struct LayeredAgents {
    float smallestRadius = std::numeric_limits<float>::max();
    /// They are all of one radius, on the same layers, and collide with the same layers, among them their own.
    bool areAlike = false;
};

LayeredAgents KindOfLayered(std::span<const float> radii, std::span<const NavigationLayers> layers,
                            std::span<const NavigationLayers> collidesWith) {
    LayeredAgents layered;
    const auto count = static_cast<uint32_t>(layers.size());
    uint32_t model = 0;
    while (model < count && layers[model] == NavigationLayers::None) ++model;
    if (model == count) return layered;
    // Four at a time, in lanes, and the last few one by one. The radius of any agent on a layer is a number above
    // zero, so the least of them is the same whichever order they are taken in.
    const float radius = radii[model];
    const auto own = static_cast<int32_t>(layers[model]);
    const auto with = static_cast<int32_t>(collidesWith[model]);
    Lanes smallest = std::numeric_limits<float>::max();
    LaneInts differ = 0;
    uint32_t member = 0;
    for (; member + LANES <= count; member += LANES) {
        const Lanes memberRadii = LoadLanes<Lanes>(&radii[member]);
        const auto memberLayers = LoadLanes<LaneInts>(&layers[member]);
        const LaneInts isLayered = memberLayers != 0;
        smallest = Choose(isLayered & (memberRadii < smallest), memberRadii, smallest);
        differ |= isLayered & ((memberRadii != radius) | (memberLayers != own) |
                               (LoadLanes<LaneInts>(&collidesWith[member]) != with));
    }
    layered.smallestRadius = std::min(std::min(smallest[0], smallest[1]), std::min(smallest[2], smallest[3]));
    bool areAlike = Overlap(layers[model], collidesWith[model]) && LaneBits(differ) == 0;
    for (; member < count; ++member) {
        if (layers[member] == NavigationLayers::None) continue;
        layered.smallestRadius = std::min(layered.smallestRadius, radii[member]);
        areAlike &=
            All(radii[member] == radius, layers[member] == layers[model], collidesWith[member] == collidesWith[model]);
    }
    layered.areAlike = areAlike;
    return layered;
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
    SortForSteering();
    // A walker reads only how the others stood before anyone steered, so the order of the walkers does not matter:
    // the world's order reaches their records one after another.
    const SteeringColumns columns{.records = _records.data(),
                                  .memberOf = _memberOf.data(),
                                  .positions = _positions.values.data(),
                                  .velocities = _velocities.values.data(),
                                  .courses = _courses.values.data(),
                                  .radii = _radii.values.data(),
                                  .distances = _distances.data(),
                                  .isWalking = _isWalking.values.data(),
                                  .moves = _moves.data()};
    const auto count = static_cast<uint32_t>(_memberOf.size());
    for (uint32_t agent = 0; agent < count; ++agent) Steer(columns, agent, seconds);
    Move(seconds);
    SortForPushes();
    FindContacts();
    PushApart(seconds);
    SettleJams();
    Finish();
}

void Crowd::Gather(const World& world) {
    const auto colliders = world.GetLookup<const AgentCollider>();
    const auto steerings = world.GetLookup<const AgentSteering>();
    const auto avoidances = world.GetLookup<AgentSonarAvoid>();
    // While a pool has had nothing added or removed, an entity finds there what it found in the last step, so an
    // agent that the walk meets at the same place as then need not look it up again. Most steps change none of them.
    const bool isSameWorld = _gatheredFrom == &world;
    const bool keepsColliders = isSameWorld && _lookupChanges.colliders == colliders.Changes();
    const bool keepsSteerings = isSameWorld && _lookupChanges.steerings == steerings.Changes();
    const bool keepsAvoidances = isSameWorld && _lookupChanges.avoidances == avoidances.Changes();
    _gatheredFrom = &world;
    _lookupChanges = {
        .colliders = colliders.Changes(), .steerings = steerings.Changes(), .avoidances = avoidances.Changes()};
    const size_t known = _entities.size();
    // Written by place into arrays as long as the most there can be, and cut to length after.
    ResizeColumns(world.Count<Agent>());
    uint32_t count = 0;
    _largestRadius = 0;
    world.Each<Agent, AgentBody, AgentShape, LocalTransform>([&](
        Entity entity, const Agent& agent, AgentBody& body, const AgentShape& shape,
        LocalTransform& transform) __attribute__((always_inline)) {
        // Taken once, as a store to any of the arrays would otherwise make the compiler read the count afresh.
        const uint32_t at = count++;
        const bool isKnown = at < known && _entities[at] == entity;
        const AgentCollider* collider = isKnown && keepsColliders ? _colliders[at] : colliders.TryGet(entity);
        const AgentSteering* steering = isKnown && keepsSteerings ? _records[at].steering : steerings.TryGet(entity);
        AgentSonarAvoid* avoidance = isKnown && keepsAvoidances ? _records[at].avoidance : avoidances.TryGet(entity);
        const bool isSolid = shape.radius > 0;
        if (body.isStopped) body.velocity = Vec3(0);
        _largestRadius = std::max(_largestRadius, shape.radius);
        _entities[at] = entity;
        _records[at] = {.body = &body, .transform = &transform, .steering = steering, .avoidance = avoidance};
        _colliders[at] = collider;
        _positions[at] = OnGround(transform.position);
        _velocities[at] = OnGround(body.velocity);
        // The way to go, which TakeCourses turns into a distance and a direction, four agents at a time.
        _courses[at] = OnGround(body.destination - transform.position);
        _radii[at] = shape.radius;
        _layers[at] = isSolid ? agent.layers : NavigationLayers::None;
        _collidesWith[at] = isSolid && collider ? collider->layers : NavigationLayers::None;
        _weights[at] = {
            .mass = shape.mass, .isStable = shape.isStableShape, .forcesCollisionCheck = body.forceCollisionCheck};
        _isWalking[at] = !body.isStopped;
    });
    ResizeColumns(count);
    // A grid depends on its points alone, which are told by their bits.
    _arePlacesAsLeft = HaveSameBytes<Vec2>(_positions.values, _places);
    TakeCourses();
}

void Crowd::TakeCourses() {
    // Through locals, as a store to a course would otherwise make the compiler read every array's place afresh.
    Vec2* const courses = _courses.values.data();
    float* const distances = _distances.data();
    const uint8_t* const isWalking = _isWalking.values.data();
    const auto count = static_cast<uint32_t>(_distances.size());
    uint32_t at = 0;
    for (; at + LANES <= count; at += LANES) {
        const auto [xs, ys] = LoadPlaces(courses + at);
        const FourDirections directions = Directions(xs, ys);
        const LaneInts walks = LaneInts{isWalking[at], isWalking[at + 1], isWalking[at + 2], isWalking[at + 3]} != 0;
        const Lanes courseXs = std::bit_cast<Lanes>(walks & std::bit_cast<LaneInts>(directions.xs));
        const Lanes courseYs = std::bit_cast<Lanes>(walks & std::bit_cast<LaneInts>(directions.ys));
        const Lanes low = __builtin_shufflevector(courseXs, courseYs, 0, 4, 1, 5);
        const Lanes high = __builtin_shufflevector(courseXs, courseYs, 2, 6, 3, 7);
        std::memcpy(courses + at, &low, sizeof low);
        std::memcpy(courses + at + 2, &high, sizeof high);
        std::memcpy(distances + at, &directions.lengths, sizeof directions.lengths);
    }
    for (; at < count; ++at) {
        distances[at] = SquareRoot(LengthSquared(courses[at]));
        courses[at] = isWalking[at] ? Direction(courses[at]) : Vec2(0);
    }
}

void Crowd::ResizeColumns(size_t count) {
    _entities.resize(count);
    _records.resize(count);
    _colliders.resize(count);
    _agents.values.resize(count);
    _positions.values.resize(count);
    _velocities.values.resize(count);
    _courses.values.resize(count);
    _radii.values.resize(count);
    _layers.values.resize(count);
    _collidesWith.values.resize(count);
    _weights.values.resize(count);
    _isWalking.values.resize(count);
    _moves.resize(count);
    _distances.resize(count);
    // With room for the spare place that the pushes in waves add.
    _positions.values.reserve(count + 1);
}

template <class... Columns>
void Crowd::Reorder(std::span<const uint32_t> order, Columns&... columns) {
    const auto count = static_cast<uint32_t>(order.size());
    // Each cycle of the order is followed once, from the first member that it reaches: every member of it takes the
    // values of the one whose place it takes, and the last takes those of the first, kept aside. So no column is
    // copied, and members that keep their places, most of them in the second sort of a step, are passed over.
    _isReordered.assign(count, false);
    // The columns are reached through locals, as a store to a flag would otherwise make the compiler load every
    // column's place afresh.
    const auto move = [&, from = order.data(), isReordered = _isReordered.data()](auto* const... values) {
        for (uint32_t start = 0; start < count; ++start) {
            if (isReordered[start] || from[start] == start) continue;
            const std::tuple kept{values[start]...};
            uint32_t to = start;
            for (uint32_t next = from[to]; next != start; next = from[to]) {
                ((values[to] = values[next]), ...);
                isReordered[to] = true;
                to = next;
            }
            [&]<size_t... Indices>(std::index_sequence<Indices...>) {
                ((values[to] = std::get<Indices>(kept)), ...);
            }(std::index_sequence_for<Columns...>{});
            isReordered[to] = true;
        }
    };
    move(columns.values.data()...);
}

void Crowd::SortForSteering() {
    // A chunk of candidates writes a few past the last one kept.
    _near.resize(_records.size() + LANES - 1);
    // Between steps in which no agent came, went or was put elsewhere, the grid of their places is ready.
    if (_arePlacesAsLeft) {
        std::swap(_grid, _placesGrid);
    } else {
        _grid.Rebuild(_positions.values);
    }
    const std::span<const uint32_t> order = _grid.Order();
    Reorder(order, _positions, _courses, _radii, _layers, _isWalking, _velocities, _collidesWith, _weights);
    // The members were the agents in their order, so each member now is the agent whose place it took.
    _agents.values.assign(order.begin(), order.end());
    _memberOf.resize(order.size());
    for (uint32_t member = 0; member < order.size(); ++member) _memberOf[order[member]] = member;
}

void Crowd::SortForPushes() {
    _grid.Rebuild(_positions.values);
    Reorder(_grid.Order(), _agents, _positions, _courses, _radii, _layers, _isWalking, _collidesWith, _weights);
    for (uint32_t member = 0; member < _agents.values.size(); ++member) _memberOf[_agents[member]] = member;
}

template <class Test, class LaneTest>
std::span<const uint32_t> Crowd::FindNear(Vec2 center, float reach, const Test& accepts, const LaneTest& acceptsLanes) {
    const auto members = static_cast<uint32_t>(_positions.values.size());
    uint32_t* const near = _near.data();
    size_t count = 0;
    _grid.EachStretch(center, reach, [&](uint32_t begin, uint32_t end) {
        if (members < LANES) {
            for (uint32_t index = begin; index < end; ++index) {
                near[count] = index;
                count += accepts(index);
            }
            return;
        }
        EachChunk(begin, end, members, [&](uint32_t chunk, LaneInts wanted) {
            const PackedLanes& kept = PACKED_LANES[LaneBits(wanted & acceptsLanes(chunk))];
            const LaneInts members = static_cast<int32_t>(chunk) + LoadLanes<LaneInts>(kept.lanes.data());
            std::memcpy(near + count, &members, sizeof members);
            count += kept.count;
        });
    });
    return {near, count};
}

void Crowd::Steer(const SteeringColumns& columns, uint32_t agent, float seconds) {
    const uint32_t member = columns.memberOf[agent];
    const Records& records = columns.records[agent];
    AgentBody& body = *records.body;
    columns.moves[member] = columns.velocities[member];
    if (body.isStopped || !records.steering) return;
    const AgentSteering& steering = *records.steering;
    const Vec2 course = columns.courses[member];
    // Neither the destination nor the place has changed since the distance was gathered with the course.
    body.remainingDistance = columns.distances[agent];
    if (!(body.remainingDistance > std::max(steering.stoppingDistance, 0.0f))) {
        columns.moves[member] = Vec2(0);
        columns.isWalking[member] = false;
        return Arrive(body);
    }
    TrackProgress(body, seconds);

    const float brakingSpeed = steering.autoBraking ? body.remainingDistance * steering.acceleration : steering.speed;
    const float speed = std::max(0.0f, std::min(steering.speed, brakingSpeed));
    const bool avoids = body.useSonarAvoid && records.avoidance && columns.radii[member] > 0 &&
                        body.progress.stalledSeconds < SHOVE_AFTER;
    Vec2 wanted = course * speed;
    if (avoids) {
        // One who rests after closing up keeps still; most of a packed crowd does, so that is settled here.
        AgentSonarAvoid& avoidance = *records.avoidance;
        avoidance.restSeconds = std::max(avoidance.restSeconds - seconds, 0.0f);
        wanted = avoidance.restSeconds > 0 ? Vec2(0) : AvoidOthers(member, speed);
    }

    const Vec2 current = columns.velocities[member];
    Vec2 velocity = current + (wanted - current) * std::min(steering.acceleration * seconds, 1.0f);
    const bool wouldOvershoot = glm::dot(velocity, course) * seconds > body.remainingDistance;
    if (wouldOvershoot) velocity = (OnGround(body.destination) - columns.positions[member]) / seconds;
    body.velocity = {velocity.x, 0, velocity.y};
    columns.moves[member] = velocity;
}

Vec2 Crowd::AvoidOthers(uint32_t member, float speed) {
    const Records& records = _records[_agents[member]];
    AgentSonarAvoid& avoidance = *records.avoidance;

    const Vec2 forward = _courses[member];
    const Vec2 position = _positions[member];
    const float radius = _radii[member];
    const float remaining = records.body->remainingDistance;
    // The watched circle begins at the agent's back and reaches as far ahead as it looks.
    const float lead = std::max(avoidance.radius - radius, 0.0f) / 2;
    const Vec2 center = position + forward * lead;
    const float watched = lead + radius;

    Sonar sonar(forward, avoidance.angle);
    bool meetsTraffic = false;
    const float paceLimit = PACE_SHARE * speed;
    // In locals, as the search's stores of what it finds would otherwise make the compiler load them afresh for each
    // chunk of candidates.
    const Vec2* const positions = _positions.values.data();
    const Vec2* const velocities = _velocities.values.data();
    const float* const radii = _radii.values.data();
    const NavigationLayers* const layers = _layers.values.data();
    const NavigationLayers avoided = avoidance.layers;
    const auto isInTheWay = [&](uint32_t other) {
        const float reach = watched + radii[other];
        return All(LengthSquared(positions[other] - center) <= reach * reach,
                   glm::dot(positions[other] - position, forward) < remaining,
                   glm::dot(velocities[other], forward) <= paceLimit, other != member, Overlap(avoided, layers[other]));
    };
    const auto areInTheWay = [&](uint32_t chunk) __attribute__((always_inline)) {
        const auto [xs, ys] = LoadPlaces(positions + chunk);
        const auto [xVelocities, yVelocities] = LoadPlaces(velocities + chunk);
        const Lanes reaches = watched + LoadLanes<Lanes>(radii + chunk);
        const Lanes xFromCenter = xs - center.x;
        const Lanes yFromCenter = ys - center.y;
        const Lanes xAhead = xs - position.x;
        const Lanes yAhead = ys - position.y;
        return (xFromCenter * xFromCenter + yFromCenter * yFromCenter <= reaches * reaches) &
               (xAhead * forward.x + yAhead * forward.y < remaining) &
               (xVelocities * forward.x + yVelocities * forward.y <= paceLimit) &
               (static_cast<int32_t>(chunk) + LANE_OFFSETS != static_cast<int32_t>(member)) &
               ((LoadLanes<LaneInts>(layers + chunk) & static_cast<int32_t>(avoided)) != 0);
    };
    const std::span<const uint32_t> near = FindNear(center, watched + _largestRadius, isInTheWay, areInTheWay);
    // The obstacles go to the sonar four at a time. The lanes after the last stand for the walker itself, which are
    // filled in the room that the search leaves, and passed over.
    std::fill_n(_near.data() + near.size(), LANES - 1, member);
    for (size_t first = 0; first < near.size(); first += LANES) {
        const uint32_t* const others = near.data() + first;
        const auto count = static_cast<uint32_t>(std::min<size_t>(LANES, near.size() - first));
        const auto [xs, ys] = GatherPlaces(positions, others);
        const Lanes otherRadii = {radii[others[0]], radii[others[1]], radii[others[2]], radii[others[3]]};
        sonar.AddObstacles(xs - position.x, ys - position.y, radius + otherRadii, count);
        const auto [xCourses, yCourses] = GatherPlaces(_courses.values.data(), others);
        const uint32_t opposed = LaneBits(xCourses * forward.x + yCourses * forward.y < OPPOSED_COURSES);
        meetsTraffic |= (opposed & ((1U << count) - 1)) != 0;
    }

    const auto heading = sonar.BestHeading(_velocities[member]);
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
    // Through locals, as a store to a position would otherwise make the compiler read both arrays' places afresh.
    Vec2* const positions = _positions.values.data();
    const Vec2* const moves = _moves.data();
    const size_t count = _moves.size();
    for (size_t member = 0; member < count; ++member) positions[member] += moves[member] * seconds;
}

template <Crowd::ContactSearch SEARCH>
size_t Crowd::SearchContacts(float smallestRadius) {
    // Among agents alike, one on a layer touches every other on a layer that is near enough, and one on none touches
    // nobody, whichever layers it collides with.
    constexpr bool ARE_ALIKE = SEARCH == ContactSearch::AlikeInChunks;
    const uint32_t count = static_cast<uint32_t>(_positions.values.size());
    // In locals, as the stores of contacts would otherwise make the compiler load them afresh for each candidate.
    const Vec2* const positions = _positions.values.data();
    const float* const radii = _radii.values.data();
    const NavigationLayers* const layers = _layers.values.data();
    const NavigationLayers* const collidesWith = _collidesWith.values.data();
    const PointGrid::Cells cells = _grid.GetCells();
    Contact* contacts = _contacts.data();
    _clearSquared.resize(count);
    float* const clearSquared = _clearSquared.data();
    size_t room = _contacts.size();
    size_t found = 0;
    // The bound of the last radius, as most members of a crowd share a few, and all of those alike share one.
    float boundRadius = smallestRadius;
    float bound = ClearDistanceSquared(smallestRadius + smallestRadius);
    for (uint32_t first = 0; first < count; ++first) {
        const NavigationLayers firstCollidesWith = collidesWith[first];
        if (ARE_ALIKE ? layers[first] == NavigationLayers::None : firstCollidesWith == NavigationLayers::None) continue;
        const Vec2 position = positions[first];
        const float radius = ARE_ALIKE ? smallestRadius : radii[first];
        const NavigationLayers firstLayers = layers[first];
        const auto firstCollidesWithBits = static_cast<int32_t>(firstCollidesWith);
        const auto firstLayersBits = static_cast<int32_t>(firstLayers);
        // The larger of two finds the pair, so one giant does not widen everybody's search. Of two alike, the later
        // one is found by the earlier, so the smallest need not look at those before them.
        const bool looksForward = ARE_ALIKE || radius <= smallestRadius;
        const uint32_t firstCandidate = looksForward ? first + 1 : 0;
        // The stretches hold each of the others at most once, and a chunk writes a few candidates past the last of a
        // stretch. Made room for here, the loop over them calls nothing, and keeps its values in registers.
        if (const size_t needed = found + (count - firstCandidate) + LANES - 1; needed > room) {
            MakeRoomForContacts(needed);
            contacts = _contacts.data();
            room = _contacts.size();
        }
        // Its contacts reach no further than two of its own radius, and a looser bound only sends a pair that is apart
        // on to the test of its overlap. So one bound serves all of them, and is written once, not with each.
        if (!ARE_ALIKE && radius != boundRadius) {
            boundRadius = radius;
            bound = ClearDistanceSquared(radius + radius);
        }
        clearSquared[first] = bound;
        const float searched = 2 * radius + CONTACT_GAP;
        // One that looks forward can only touch those of its own radius: any other on a layer is larger, and finds
        // the pair itself. So its contacts share one reach, and all that its search reaches come after it.
        const float sharedReach = radius + radius + CONTACT_GAP;
        const auto search = [&]<bool LOOKS_FORWARD>(std::bool_constant<LOOKS_FORWARD>) __attribute__((always_inline)) {
            // The sums in lanes, as the sum with a negated reach is the difference, to the bit. The rows before a
            // member's own hold only members before it, so one that looks forward starts at its own row: a radius on a
            // layer, or with layers to collide with, is above zero, and adding zero leaves a place in its cell.
            const PointGrid::Bounds bounds = Lanes{position.x, position.x, position.y, position.y} +
                                             Lanes{-searched, searched, LOOKS_FORWARD ? 0 : -searched, searched};
            cells.EachStretch(bounds, [&](uint32_t begin, uint32_t end) {
                const uint32_t start = std::max(begin, firstCandidate);
                if constexpr (SEARCH == ContactSearch::OneByOne) {
                    for (uint32_t other = start; other < end; ++other) {
                        const float otherRadius = radii[other];
                        const float reach = radius + otherRadius + CONTACT_GAP;
                        const bool touches =
                            All(otherRadius <= radius, !All(otherRadius == radius, other <= first),
                                LengthSquared(positions[other] - position) < reach * reach,
                                Overlap(firstCollidesWith, layers[other]), Overlap(collidesWith[other], firstLayers));
                        contacts[found] = {.first = first, .second = other};
                        found += touches;
                    }
                    return;
                }
                // Every chunk is written whole, its kept lanes first, and kept by counting them, as a crowd's contacts
                // are too many and too scattered for a branch on each to be foreseen.
                EachChunk(start, end, count, [&](uint32_t chunk, LaneInts wanted) {
                    const Lanes otherRadii = LoadLanes<Lanes>(radii + chunk);
                    const auto [xs, ys] = LoadPlaces(positions + chunk);
                    const Lanes xOffsets = xs - position.x;
                    const Lanes yOffsets = ys - position.y;
                    const Lanes distancesSquared = xOffsets * xOffsets + yOffsets * yOffsets;
                    LaneInts touches = wanted;
                    if constexpr (ARE_ALIKE) {
                        touches &=
                            (LoadLanes<LaneInts>(layers + chunk) != 0) & (distancesSquared < sharedReach * sharedReach);
                    } else if constexpr (LOOKS_FORWARD) {
                        touches &= ((LoadLanes<LaneInts>(layers + chunk) & firstCollidesWithBits) != 0) &
                                   ((LoadLanes<LaneInts>(collidesWith + chunk) & firstLayersBits) != 0) &
                                   (otherRadii == radius) & (distancesSquared < sharedReach * sharedReach);
                    } else {
                        touches &= ((LoadLanes<LaneInts>(layers + chunk) & firstCollidesWithBits) != 0) &
                                   ((LoadLanes<LaneInts>(collidesWith + chunk) & firstLayersBits) != 0);
                        const Lanes reaches = radius + otherRadii + CONTACT_GAP;
                        const LaneInts others = static_cast<int32_t>(chunk) + LANE_OFFSETS;
                        touches &= (otherRadii <= radius) & (distancesSquared < reaches * reaches) &
                                   ~((otherRadii == radius) & (others <= static_cast<int32_t>(first)));
                    }
                    const PackedLanes& kept = PACKED_LANES[LaneBits(touches)];
                    const LaneInts seconds = static_cast<int32_t>(chunk) + LoadLanes<LaneInts>(kept.lanes.data());
                    const LaneInts firsts = static_cast<int32_t>(first);
                    const LaneInts lowPairs = __builtin_shufflevector(firsts, seconds, 0, 4, 1, 5);
                    const LaneInts highPairs = __builtin_shufflevector(firsts, seconds, 2, 6, 3, 7);
                    static_assert(sizeof lowPairs == 2 * sizeof(Contact));
                    std::memcpy(contacts + found, &lowPairs, sizeof lowPairs);
                    std::memcpy(contacts + found + 2, &highPairs, sizeof highPairs);
                    found += kept.count;
                });
            });
        };
        if (looksForward) {
            search(std::true_type{});
        } else {
            search(std::false_type{});
        }
    }
    return found;
}

void Crowd::FindContacts() {
    const auto [smallestRadius, areAlike] = KindOfLayered(_radii.values, _layers.values, _collidesWith.values);
    if (_positions.values.size() < LANES) {
        _contactCount = SearchContacts<ContactSearch::OneByOne>(smallestRadius);
    } else if (areAlike) {
        _contactCount = SearchContacts<ContactSearch::AlikeInChunks>(smallestRadius);
    } else {
        _contactCount = SearchContacts<ContactSearch::InChunks>(smallestRadius);
    }
}

Crowd::PushTerms Crowd::TermsOf(const Contact& contact, const float* radii, const Weight* weights,
                                const Vec2* courses) {
    return {.reach = radii[contact.first] + radii[contact.second],
            .firstShare = ShareOfPush(weights[contact.first], weights[contact.second]),
            .areOpposed = AreOpposed(courses[contact.first], courses[contact.second])};
}

void Crowd::MakeRoomForContacts(size_t needed) {
    size_t room = std::max<size_t>(_contacts.size(), FIRST_ROOM_FOR_CONTACTS);
    while (room < needed) room *= 2;
    _contacts.resize(room);
}

float Crowd::ShareOfPush(const Weight& first, const Weight& second) {
    if (first.isStable != second.isStable) return first.isStable ? 0 : 1;
    if (first.isStable && first.forcesCollisionCheck != second.forcesCollisionCheck) {
        return first.forcesCollisionCheck ? 1 : 0;
    }
    const float firstMass = std::max(LIGHTEST_MASS, first.mass);
    const float secondMass = std::max(LIGHTEST_MASS, second.mass);
    return secondMass / (firstMass + secondMass);
}

void Crowd::PushApart(float seconds) {
    // A crowd changes little from one step to the next: as the last one pushed, so will this one.
    const bool pushedMany = _firstRoundPushes * PUSHED_SHARE_FOR_WAVES > _lastContactCount;
    _firstRoundPushes = 0;
    _lastContactCount = _contactCount;
    if (_pushOrder == PushOrder::InWaves || (_pushOrder == PushOrder::Cheaper && pushedMany)) {
        SchedulePushes();
        PushInWaves(seconds);
    } else {
        PushInTurn(seconds);
    }
}

void Crowd::PushInTurn(float seconds) {
    _wasPushed.assign(_positions.values.size(), false);
    // In locals, as the stores to positions would otherwise make the compiler load every array afresh for each pair.
    Vec2* const positions = _positions.values.data();
    uint8_t* const wasPushed = _wasPushed.data();
    const Contact* const contacts = _contacts.data();
    const float* const clearSquared = _clearSquared.data();
    const float* const radii = _radii.values.data();
    const Weight* const weights = _weights.values.data();
    const Vec2* const courses = _courses.values.data();
    const auto count = static_cast<uint32_t>(_contactCount);
    const float longestPush = FASTEST_PUSH * seconds;
    // Pushes a pair apart if it overlaps, and tells whether it did.
    const auto push = [&](uint32_t index) __attribute__((always_inline)) {
        const Contact& contact = contacts[index];
        Vec2& first = positions[contact.first];
        Vec2& second = positions[contact.second];
        const Vec2 offset = second - first;
        const float distanceSquared = LengthSquared(offset);
        // Which of a crowd's pairs overlap is too scattered to foresee. Told from the square, a wrong guess costs no
        // wait for the root, and a pair that is apart no root at all; the test of the overlap below then fails only
        // for a pair within a float or two of the bound.
        if (distanceSquared > clearSquared[contact.first]) return false;
        // Only now, as most pairs are apart in every look, and a pair is pushed in few of them.
        const PushTerms terms = TermsOf(contact, radii, weights, courses);
        const float distance = SquareRoot(distanceSquared);
        const float overlap = OverlapOf(terms.reach, distanceSquared);
        if (overlap < TOLERATED_OVERLAP) return false;

        if (All(distance > 0, !terms.areOpposed)) {
            const Vec2 move = offset / distance * std::min(overlap, longestPush);
            first -= move * terms.firstShare;
            second += move * (1 - terms.firstShare);
        } else {
            PushAside(contact, terms, offset, distance, std::min(overlap, longestPush));
        }
        wasPushed[contact.first] = true;
        wasPushed[contact.second] = true;
        return true;
    };

    // Every round looks at every pair: one that nothing has moved since its last look is apart still, and its square
    // tells so as cheaply as a test of whether it has moved. A round that pushed nobody leaves every pair as it was
    // looked at, so the later ones would push nobody.
    uint32_t pushes = count;
    for (int round = 0; pushes > 0 && round < PUSH_ROUNDS; ++round) {
        pushes = 0;
        // Counted only on the way of a push, so that a look at a pair that is apart ends at its test.
        for (uint32_t index = 0; index < count; ++index) {
            if (push(index)) ++pushes;
        }
        if (round == 0) _firstRoundPushes = pushes;
    }
}

void Crowd::SchedulePushes() {
    const auto spare = static_cast<uint32_t>(_positions.values.size());
    const std::span<const Contact> contacts = Contacts();
    // A contact's wave is the first after the waves of both its members' earlier contacts. There are at most as many
    // waves as contacts.
    _wavesAfter.assign(spare + 1, 0);
    _waveOf.resize(contacts.size());
    _waveSlots.assign(contacts.size() + 1, 0);
    uint32_t* const wavesAfter = _wavesAfter.data();
    uint32_t* const sizes = _waveSlots.data();
    uint32_t waves = 0;
    uint32_t* const waveOf = _waveOf.data();
    // The contacts of one first come one after another, and the wave after the last of them is kept in a register.
    // Read from memory, it would wait on the store of the contact before; so the later ones of a run read the spare
    // place, which no contact writes, and take the register's instead.
    uint32_t previousFirst = spare;
    uint32_t afterPrevious = 0;
    for (size_t index = 0; index < contacts.size(); ++index) {
        const Contact contact = contacts[index];
        // Runs are too short for a branch on their ends to be foreseen.
        const bool continuesRun = __builtin_unpredictable(contact.first == previousFirst);
        const uint32_t read = wavesAfter[continuesRun ? spare : contact.first];
        const uint32_t wave = std::max(continuesRun ? afterPrevious : read, wavesAfter[contact.second]);
        wavesAfter[contact.first] = wave + 1;
        wavesAfter[contact.second] = wave + 1;
        waveOf[index] = wave;
        ++sizes[wave];
        waves = std::max(waves, wave + 1);
        previousFirst = contact.first;
        afterPrevious = wave + 1;
    }

    // Each wave fills whole fours, the lanes after its last contact left empty. There are at most three of those for
    // each wave.
    const size_t mostFours = (contacts.size() + (LANES - 1) * waves) / LANES;
    if (mostFours > _pushes.size()) _pushes.resize(std::max(mostFours, 2 * _pushes.size()));
    FourPushes* const pushes = _pushes.data();
    FourPushes empty{};
    std::fill_n(empty.first, LANES, spare);
    std::fill_n(empty.second, LANES, spare);
    uint32_t slots = 0;
    for (uint32_t wave = 0; wave < waves; ++wave) {
        const uint32_t size = sizes[wave];
        sizes[wave] = slots;
        slots += size;
        // Every wave holds a contact. Its last four is emptied whole, and its contacts' lanes filled in below, as a
        // loop over the few empty ones would end where the processor cannot foresee.
        pushes[(slots - 1) / LANES] = empty;
        slots = (slots + LANES - 1) / LANES * LANES;
    }
    _fourCount = slots / LANES;

    const float* const radii = _radii.values.data();
    const Weight* const weights = _weights.values.data();
    const Vec2* const courses = _courses.values.data();
    uint32_t* const nextSlots = sizes;
    for (size_t index = 0; index < contacts.size(); ++index) {
        const uint32_t slot = nextSlots[waveOf[index]]++;
        FourPushes& four = pushes[slot / LANES];
        const uint32_t lane = slot % LANES;
        const PushTerms terms = TermsOf(contacts[index], radii, weights, courses);
        four.first[lane] = contacts[index].first;
        four.second[lane] = contacts[index].second;
        four.reach[lane] = terms.reach;
        four.firstShare[lane] = terms.firstShare;
        four.areOpposed[lane] = terms.areOpposed ? -1 : 0;
    }
}

void Crowd::PushInWaves(float seconds) {
    const size_t members = _positions.values.size();
    // The empty lanes of the waves push the spare place, which sits at no distance from itself, and nobody else.
    _positions.values.resize(members + 1);
    // In locals, as the stores to positions would otherwise make the compiler load every array afresh for each four.
    Vec2* const positions = _positions.values.data();
    const FourPushes* const pushes = _pushes.data();
    const size_t fours = _fourCount;
    const float longestPush = FASTEST_PUSH * seconds;
    // Pushes apart those of four pairs that overlap, and tells which did. Each lane works as a push of one pair would,
    // operation for operation, and is kept only where that push would be made; as no two lanes share a member, the
    // order of their stores does not matter. Which pairs overlap is too scattered for a branch on each to be foreseen.
    const auto push = [&](const FourPushes& four) __attribute__((always_inline)) {
        // Copied, as each store of a place could otherwise be to the four, and make the compiler read the members
        // afresh.
        uint32_t firsts[LANES];
        uint32_t seconds[LANES];
        std::memcpy(firsts, four.first, sizeof firsts);
        std::memcpy(seconds, four.second, sizeof seconds);
        const auto [xs, ys] = GatherPlaces(positions, firsts);
        const auto [otherXs, otherYs] = GatherPlaces(positions, seconds);
        const Lanes xOffsets = otherXs - xs;
        const Lanes yOffsets = otherYs - ys;
        const Lanes distancesSquared = xOffsets * xOffsets + yOffsets * yOffsets;
        const Lanes distances = SquareRoots(distancesSquared);
        const Lanes overlaps = LoadLanes<Lanes>(four.reach) - distances;
        // A pair beyond its bound overlaps too little by this test too, so the bound would tell nothing more.
        const LaneInts overlapping = ~(overlaps < TOLERATED_OVERLAP);
        // About one four in four has no pair that overlaps, and would write back the places that it read. Timed on a
        // fight's frames, the wrong guesses of a branch on the whole four cost no more than the work that it spares.
        if (LaneBits(overlapping) == 0) return overlapping;
        const LaneInts straight = overlapping & (distances > 0) & ~LoadLanes<LaneInts>(four.areOpposed);
        const Lanes lengths = Choose(longestPush < overlaps, Lanes(longestPush), overlaps);
        const Lanes xMoves = xOffsets / distances * lengths;
        const Lanes yMoves = yOffsets / distances * lengths;
        const Lanes shares = LoadLanes<Lanes>(four.firstShare);
        const Lanes otherShares = 1 - shares;
        ScatterPlaces(positions, firsts, Choose(straight, xs - xMoves * shares, xs),
                      Choose(straight, ys - yMoves * shares, ys));
        ScatterPlaces(positions, seconds, Choose(straight, otherXs + xMoves * otherShares, otherXs),
                      Choose(straight, otherYs + yMoves * otherShares, otherYs));
        if (const uint32_t aside = LaneBits(overlapping & ~straight)) [[unlikely]] {
            for (uint32_t lane = 0; lane < LANES; ++lane) {
                if (aside >> lane & 1) {
                    PushAside({.first = four.first[lane], .second = four.second[lane]},
                              {.reach = four.reach[lane],
                               .firstShare = four.firstShare[lane],
                               .areOpposed = four.areOpposed[lane] != 0},
                              {xOffsets[lane], yOffsets[lane]}, distances[lane], lengths[lane]);
                }
            }
        }
        return overlapping;
    };

    // As in turn, every round looks at every pair, and one that pushed nobody is the last.
    _pushedLanes.assign(fours, LaneInts{});
    LaneInts* const pushedLanes = _pushedLanes.data();
    bool hasPushed = true;
    for (int round = 0; hasPushed && round < PUSH_ROUNDS; ++round) {
        // Counts down by one for each push, in the lanes of its four.
        LaneInts pushed = 0;
        for (size_t index = 0; index < fours; ++index) {
            const LaneInts lanes = push(pushes[index]);
            pushedLanes[index] |= lanes;
            pushed += lanes;
        }
        const auto pushCount = static_cast<uint32_t>(-(pushed[0] + pushed[1] + pushed[2] + pushed[3]));
        if (round == 0) _firstRoundPushes = pushCount;
        hasPushed = pushCount > 0;
    }
    _positions.values.resize(members);
    // Told once the rounds are done, as a byte store for every lane of every round cost more than the pushes.
    _wasPushed.assign(members + 1, false);
    uint8_t* const wasPushed = _wasPushed.data();
    // A lane that pushed marks its two, and one that did not the spare place: no mark waits to read the one before,
    // and no branch on whether a lane pushed is needed.
    const LaneInts spares = static_cast<int32_t>(members);
    for (size_t index = 0; index < fours; ++index) {
        const LaneInts pushed = pushedLanes[index];
        const LaneInts firsts = spares ^ ((spares ^ LoadLanes<LaneInts>(pushes[index].first)) & pushed);
        const LaneInts seconds = spares ^ ((spares ^ LoadLanes<LaneInts>(pushes[index].second)) & pushed);
        // Read back as members: taken as signed lanes, each would be widened with its sign to mark its place.
        uint32_t marked[2 * LANES];
        std::memcpy(marked, &firsts, sizeof firsts);
        std::memcpy(marked + LANES, &seconds, sizeof seconds);
        for (const uint32_t member : marked) wasPushed[member] = true;
    }
    _wasPushed.resize(members);
}

void Crowd::PushAside(const Contact& contact, const PushTerms& terms, Vec2 offset, float distance, float length) {
    const Vec2 away = distance > 0 ? offset / distance : ArbitraryDirection(contact.first + 2 * contact.second);
    const Vec2 push =
        (terms.areOpposed ? Sideways(away, _courses[contact.first] - _courses[contact.second]) : away) * length;
    _positions[contact.first] -= push * terms.firstShare;
    _positions[contact.second] += push * (1 - terms.firstShare);
}

void Crowd::SettleJams() {
    const std::span<const Contact> contacts = Contacts();
    const auto settle = [&](const Contact& contact) __attribute__((always_inline)) {
        // Only a walker against one who stands can settle, and in a crowd most pairs walk, or stand, alike.
        if (_isWalking[contact.first] == _isWalking[contact.second]) return;
        AgentBody& first = *_records[_agents[contact.first]].body;
        AgentBody& second = *_records[_agents[contact.second]].body;
        SettleAgainst(first, second);
        SettleAgainst(second, first);
        _isWalking[contact.first] = !first.isStopped;
        _isWalking[contact.second] = !second.isStopped;
    };
    // Four pairs whose two all walk, or stand, alike are passed over with one test. None of them settles, so none
    // changes what the others find; only a four with a pair that differs is taken pair by pair.
    const uint8_t* const isWalking = _isWalking.values.data();
    const auto differ = [&](const Contact& contact) { return isWalking[contact.first] ^ isWalking[contact.second]; };
    size_t index = 0;
    for (; index + LANES <= contacts.size(); index += LANES) {
        const Contact* const four = &contacts[index];
        if ((differ(four[0]) | differ(four[1]) | differ(four[2]) | differ(four[3])) == 0) continue;
        for (uint32_t lane = 0; lane < LANES; ++lane) settle(four[lane]);
    }
    for (; index < contacts.size(); ++index) settle(contacts[index]);
}

void Crowd::Finish() {
    _places.resize(_records.size());
    // Through locals, as a store to a place would otherwise make the compiler read every array's place afresh.
    const Records* const records = _records.data();
    const uint32_t* const memberOf = _memberOf.data();
    const Vec2* const positions = _positions.values.data();
    const uint8_t* const wasPushed = _wasPushed.data();
    Vec2* const places = _places.data();
    const size_t count = _places.size();
    for (size_t agent = 0; agent < count; ++agent) {
        const uint32_t member = memberOf[agent];
        const Vec2 position = positions[member];
        LocalTransform& transform = *records[agent].transform;
        transform.position.x = position.x;
        transform.position.z = position.y;
        places[agent] = position;
        // Told either way, as whether a member of a crowd was pushed is too scattered for a branch to foresee.
        records[agent].body->justCollided = wasPushed[member];
    }
    _placesGrid.Rebuild(_places);
}

}  // namespace hx
