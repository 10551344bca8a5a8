#pragma once

#include <span>
#include <vector>

#include "engine/ecs/entity.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/point_grid.h"

namespace hx {

class World;
struct LocalTransform;

/// One step of all agents: each picks a velocity from how the others stood, all move, and those that overlap are
/// pushed apart. It runs on one thread, in an order that follows from positions alone, and its arrays are reused.
///
/// A walker that gets no nearer first waits, then shoves straight on, and at last settles where it is. That is what
/// brings a crowd to rest when there is no room for everyone at the destination.
///
/// What neighbours read of one another lies in packed arrays, one for each field, in the order of the grid's cells, so
/// that the searches and the rounds of pushes walk a few small arrays instead of every agent's records.
class Crowd {
public:
    /// How the rounds of pushes walk the contacts: one after another, or in waves of contacts that share no member,
    /// four at once. Both push every member by the same pairs in the same order, and so give the same places to the
    /// bit; the cheaper one for a crowd depends on how many of its pairs overlap.
    enum class PushOrder { Cheaper, InTurn, InWaves };

    /// A crowd keeps what it looked up in the world of its last step for the next one. Give a new world a new crowd
    /// too, as one made where an old world was could not be told from it.
    void Step(const World& world, float seconds);

    /// By default, the crowd takes the one that was cheaper for how it pushed in the last step.
    void SetPushOrder(PushOrder order) { _pushOrder = order; }

    /// The agents of the last step, in the order in which the world walks them, where it left them, and the largest
    /// of their radii.
    std::span<const Entity> Agents() const { return _entities; }
    std::span<const Vec2> Places() const { return _places; }
    float LargestRadius() const { return _largestRadius; }
    /// The grid of those places, as a rebuild from them would leave it. The crowd keeps it for its next step.
    const PointGrid& PlacesGrid() const { return _placesGrid; }

private:
    /// An agent's own records, which only its own steering, and the step's end, reach.
    struct Records {
        AgentBody* body;
        LocalTransform* transform;
        const AgentSteering* steering;
        AgentSonarAvoid* avoidance;
    };

    /// How often records were added to or removed from the pools of the optional records, at the last gathering.
    struct LookupChanges {
        uint64_t colliders = 0;
        uint64_t steerings = 0;
        uint64_t avoidances = 0;
    };

    /// What decides which of two agents gives way in a push.
    struct Weight {
        float mass;
        bool isStable;
        bool forcesCollisionCheck;
    };

    /// Two agents that touch or nearly do.
    struct Contact {
        uint32_t first;
        uint32_t second;
    };

    /// How a contact is pushed apart. Worked out only for a contact that is pushed, or put in a wave, so that finding
    /// the contacts writes the pairs alone.
    struct PushTerms {
        /// Their radii together.
        float reach;
        /// The part of an overlap that the first one gives way by.
        float firstShare;
        /// Their courses, which hold through the step, make them slip past each other.
        bool areOpposed;
    };

    /// Four contacts that share no member, pushed at once, with what decides how each is pushed. A contact's two
    /// are in `first` and `second`; a lane that holds no contact has the spare place after the members' for both, and
    /// no reach. The square root of each lane is taken anyway, so the bounds that tell a pair apart without it are
    /// left out.
    struct alignas(16) FourPushes {
        uint32_t first[4];
        uint32_t second[4];
        /// Their radii together.
        float reach[4];
        /// The part of an overlap that the first one gives way by.
        float firstShare[4];
        /// All ones where their courses, which hold through the step, make them slip past each other.
        int32_t areOpposed[4];
    };

    /// One field of every member, in the members' order.
    template <class T>
    struct Column {
        std::vector<T> values;

        T& operator[](size_t member) { return values[member]; }
        const T& operator[](size_t member) const { return values[member]; }
    };

    void Gather(const World& world);
    void ResizeColumns(size_t count);
    /// Turns the ways to go that Gather leaves in the courses into the agents' distances and, for those who walk, their
    /// directions: four at a time, with one root and one division for the four. Steering takes the distances, instead
    /// of a root of its own.
    void TakeCourses();
    /// Put the members in the order of the grid's cells, by where they stand now, and their columns with them. Only
    /// the contacts read the layers that a member collides with and its weight, but they are carried along in both
    /// sorts: in the walk of the first, their moves cost less than a walk of their own, and in the second most members
    /// stay where they are.
    void SortForSteering();
    /// The velocities, which only steering reads, are left as they are.
    void SortForPushes();
    /// Puts each column's values into the given order of their old places, in one walk of the order. The columns are
    /// sorted where they are, so that a step reaches one array for each of them.
    template <class... Columns>
    void Reorder(std::span<const uint32_t> order, Columns&... columns);
    /// The arrays that steering reaches, taken once for the step's walk of the agents: a flag that a walker stores
    /// could otherwise be any of the crowd's own fields, and make the compiler read every array's place afresh.
    struct SteeringColumns {
        const Records* records;
        const uint32_t* memberOf;
        const Vec2* positions;
        const Vec2* velocities;
        const Vec2* courses;
        const float* radii;
        /// By agent.
        const float* distances;
        uint8_t* isWalking;
        Vec2* moves;
    };

    /// Inline in the step's walk of the agents, as most of them only count their rest down.
    [[gnu::always_inline]] void Steer(const SteeringColumns& columns, uint32_t agent, float seconds);
    /// The velocity that keeps clear of those in the way, for one who is not resting.
    Vec2 AvoidOthers(uint32_t member, float speed);
    void Move(float seconds);
    void FindContacts();
    /// The candidates of a crowd too small for a chunk are tested one at a time; those of agents that are all alike
    /// need fewer tests.
    enum class ContactSearch { OneByOne, InChunks, AlikeInChunks };
    /// Each kind has a search of its own, out of line, so that the ones in chunks keep their values in registers. Takes
    /// the smallest radius of those on a layer, and tells how many contacts it found.
    template <ContactSearch SEARCH>
    [[gnu::noinline]] size_t SearchContacts(float smallestRadius);
    /// Grows the contacts' array to hold at least `needed`.
    void MakeRoomForContacts(size_t needed);
    std::span<const Contact> Contacts() const { return {_contacts.data(), _contactCount}; }
    void PushApart(float seconds);
    /// Pushes the contacts one after another, for a crowd of which few touch.
    void PushInTurn(float seconds);
    /// Sorts the contacts into waves for the pushes.
    void SchedulePushes();
    /// Pushes the waves one after another, for a crowd of which many are pushed.
    void PushInWaves(float seconds);
    /// Pushes apart, by `length`, a pair that is not pushed straight apart: one on the very same spot, or two whose
    /// courses are opposed and who are pushed sideways. The second lies `offset` and `distance` from the first.
    /// Its calls are kept out of the loop of pushes, so that the loop's values stay in registers.
    [[gnu::noinline]] void PushAside(const Contact& contact, const PushTerms& terms, Vec2 offset, float distance,
                                     float length);
    void SettleJams();
    void Finish();

    /// The members within `reach` of `center` that `accepts`, by index; good until the next call. `acceptsLanes` gives
    /// the same answers for the members of a chunk, as a mask.
    template <class Test, class LaneTest>
    std::span<const uint32_t> FindNear(Vec2 center, float reach, const Test& accepts, const LaneTest& acceptsLanes);

    static float ShareOfPush(const Weight& first, const Weight& second);
    /// From the members' radii, weights and courses, which hold through the pushes.
    static PushTerms TermsOf(const Contact& contact, const float* radii, const Weight* weights, const Vec2* courses);

    /// By agent, in the order in which the world walks them.
    std::vector<Entity> _entities;
    std::vector<Records> _records;
    std::vector<const AgentCollider*> _colliders;
    /// Where the agents' records were last looked up.
    const World* _gatheredFrom = nullptr;
    LookupChanges _lookupChanges;
    std::vector<Vec2> _places;
    PointGrid _placesGrid;
    /// The last gathering found the agents' places, in their order, as the step before left them.
    bool _arePlacesAsLeft = false;
    /// The member that each agent is, after the last sort.
    std::vector<uint32_t> _memberOf;
    /// How far each agent stood from its destination when it was gathered.
    std::vector<float> _distances;

    /// By member, in the grid's order. But the velocities, which only steering reads, are sorted for it alone.
    Column<uint32_t> _agents;
    Column<Vec2> _positions;
    Column<Vec2> _velocities;
    /// The straight way to its destination; zero while it stands.
    Column<Vec2> _courses;
    Column<float> _radii;
    Column<NavigationLayers> _layers;
    Column<NavigationLayers> _collidesWith;
    Column<Weight> _weights;
    /// The bodies' own flag, read once: a member walks until it arrives or settles.
    Column<uint8_t> _isWalking;
    /// The velocity with which each member moves in this step, once it has steered.
    std::vector<Vec2> _moves;
    /// Whether each member was pushed in this step, which it is told once the step is done.
    std::vector<uint8_t> _wasPushed;

    /// Those of this step are the first `_contactCount`; the array only grows.
    std::vector<Contact> _contacts;
    /// By member, beyond this square of the distance to any other that it finds, the two overlap too little to push.
    std::vector<float> _clearSquared;
    size_t _contactCount = 0;
    /// The contacts again, wave after wave. A wave holds each member at most once, and each contact comes in a later
    /// wave than every earlier contact of either of its two, so that pushing the waves in turn, a wave's contacts in
    /// any order, pushes every member by the same contacts in the same order as the contacts' own.
    /// Those of this step are the first `_fourCount`; the array only grows.
    std::vector<FourPushes> _pushes;
    size_t _fourCount = 0;
    /// By four, all ones in the lanes that were pushed in any round of this step.
    std::vector<int32_t __attribute__((ext_vector_type(4)))> _pushedLanes;
    /// By contact, its wave.
    std::vector<uint32_t> _waveOf;
    /// By member, the first wave after those of its contacts so far.
    std::vector<uint32_t> _wavesAfter;
    /// By wave, how many contacts it holds; then the place in `_pushes`, counted in lanes, of its next one.
    std::vector<uint32_t> _waveSlots;
    PushOrder _pushOrder = PushOrder::Cheaper;
    /// How many pairs the first round of the last step pushed, and of how many.
    size_t _firstRoundPushes = 0;
    size_t _lastContactCount = 0;
    std::vector<uint32_t> _near;
    /// By member, whether a sort has put it in its place yet.
    std::vector<uint8_t> _isReordered;
    PointGrid _grid;
    float _largestRadius = 0;
};

}  // namespace hx
