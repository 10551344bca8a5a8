#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace hx {

/// A bit set. Two agents notice each other only where one's collider or avoidance layers meet the other's own.
enum class NavigationLayers : uint32_t { None = 0, Default = 1, Everything = 0xFFFFFFFF };

constexpr bool Overlap(NavigationLayers a, NavigationLayers b) {
    return (static_cast<uint32_t>(a) & static_cast<uint32_t>(b)) != 0;
}

/// Makes an entity part of the crowd. It also needs a LocalTransform, an AgentBody and an AgentShape; with
/// AgentSteering it walks, with AgentCollider it pushes and is pushed, with AgentSonarAvoid it steps round others.
struct Agent {
    NavigationLayers layers = NavigationLayers::Default;
};

/// The navigation's own notes on how a walk is going.
struct AgentProgress {
    float closestDistance = std::numeric_limits<float>::max();
    float stalledSeconds = 0;

    /// The walk ended by itself: at the destination, or as near to it as the crowd allowed.
    bool hasArrived = false;
};

/// Where an agent is going and how it moves now. Agents move on the ground plane and keep their height.
struct AgentBody {
    Vec3 destination{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float remainingDistance = 0;
    bool isStopped = true;
    bool useSonarAvoid = true;

    /// Between two stable shapes, the one with this flag gives way.
    bool forceCollisionCheck = false;

    /// Raised by every step that pushed this agent apart from another, and cleared by the others.
    bool justCollided = false;

    /// These two are for the agent's controller to time a jam with; the navigation leaves them alone.
    float collisionTimer = 0;
    Vec3 recordedPosition{0, 0, 0};

    AgentProgress progress;

    /// Starts a new walk.
    void SetDestination(Vec3 point) {
        destination = point;
        isStopped = false;
        progress = {};
    }

    void Stop() {
        velocity = Vec3(0);
        isStopped = true;
        progress = {};
    }
};

/// The circle that an agent takes up. With a radius of 0 it touches nothing.
struct AgentShape {
    float radius = 0.5f;

    /// Pushes others without being pushed by them.
    bool isStableShape = false;

    /// Of two agents that overlap, the lighter one moves further.
    float mass = 1;
    float defaultMass = 1;
};

/// How an agent walks.
struct AgentSteering {
    float speed = 3.5f;

    /// How briskly the velocity follows the wanted one: the share of the difference made up per second.
    float acceleration = 8;
    float stoppingDistance = 0.1f;
    bool autoBraking = true;

    /// A catch-up bonus. Whoever sets `speed` multiplies it by 1 plus this.
    float FollowPlayerAccSpeed = 0;
};

/// How an agent looks for a way round those in its path.
struct AgentSonarAvoid {
    /// How far ahead of its centre it looks.
    float radius = 2;

    /// The fan of headings that it may choose from, in degrees, centred on the straight way.
    float angle = 230;

    /// A detour slows the agent, down to a standstill at the edge of this fan.
    float maxAngle = 300;
    NavigationLayers layers = NavigationLayers::Everything;

    /// Kept by the navigation: how long an agent that found itself shut in waits before it looks again.
    float restSeconds = 0;
};

/// Which agents this one is kept apart from.
struct AgentCollider {
    NavigationLayers layers = NavigationLayers::Everything;
};

}  // namespace hx
