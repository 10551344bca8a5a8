#pragma once

#include <span>
#include <vector>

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
class Crowd {
public:
    void Step(const World& world, float seconds);

private:
    /// An agent's records, with what its neighbours read of it copied close together.
    struct Member {
        Vec2 position;
        Vec2 velocity;
        /// The straight way to its destination; zero while it stands.
        Vec2 course;
        float radius;
        NavigationLayers layers;
        NavigationLayers collidesWith;
        AgentBody* body;
        LocalTransform* transform;
        const AgentShape* shape;
        const AgentSteering* steering;
        AgentSonarAvoid* avoidance;
        /// Told to the body once the step is done.
        bool hasCollided;
    };

    /// Two agents that touch or nearly do.
    struct Contact {
        uint32_t first;
        uint32_t second;

        /// The part of an overlap that the first one gives way by.
        float firstShare;
        /// Their courses, which hold through the step, make them slip past each other.
        bool areOpposed;
    };

    void Gather(const World& world);
    void SortByCell();
    void Steer(const Member& member, float seconds);
    Vec2 AvoidOthers(const Member& member, float speed, float seconds);
    void Move(float seconds);
    void FindContacts();
    void PushApart(float seconds);
    void PushApart(const Contact& contact, float longestPush);
    void SettleJams() const;

    /// The accepted members of the cells within `reach`; good until the next call.
    template <class Test>
    std::span<const uint32_t> FindNear(Vec2 center, float reach, const Test& accepts);

    static float ShareOfPush(const Member& first, const Member& second);

    std::vector<Member> _members;
    std::vector<Member> _unsorted;
    std::vector<Vec2> _positions;
    std::vector<Contact> _contacts;
    std::vector<uint32_t> _near;
    PointGrid _grid;
    float _largestRadius = 0;
};

}  // namespace hx
