#pragma once

#include "battle/data/records/bullets/bullet_component.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

// Components that draw the battle's hit shapes, and try them against each other.
namespace hx {

/// Draws a bullet's shape at its object.
class TestBullet final : public Behaviour {
public:
    /// These draw debug lines on the level of the centre, for this frame. A sector opens around its +x axis.
    static void Draw(const BulletCollision& collision, const Transform& transform);
    static void DrawCircle(Vec3 center, float radius);
    static void DrawBox(Vec3 center, Quat rotation, Vec2 size);
    static void DrawSector(Vec3 center, Quat rotation, float radius, float angle);

    void Describe(Fields& fields) override;

    void SyncRotation() { GetTransform().SetRotation(rotation); }

    BulletCollision collision;
    Quat rotation = QUAT_IDENTITY;

private:
    void LateUpdate() override { Draw(collision, GetTransform()); }
};

/// Draws a unit's circle at its object.
class TestAgentShape final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("radius", radius); }

    float radius = 0;

private:
    void LateUpdate() override { TestBullet::DrawCircle(GetTransform().Position(), radius); }
};

/// Asks the battle whether those two shapes touch.
class TestCollision final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Also logs the answer.
    bool CheckCollision();

    Ref<TestBullet> bullet;
    Ref<TestAgentShape> agent;
};

/// Draws the shape of a bullet in flight at its object.
class BulletCollisionDrawer final : public Behaviour {
public:
    /// Whoever places the drawer hands in the bullet, with the world that holds it.
    WorldRef world;
    Entity entity;

private:
    void LateUpdate() override;
};

/// Keeps its object where an agent is heading.
class TestFollowDestination final : public Behaviour {
public:
    /// Whoever places it hands in the agent, with the world that holds it.
    WorldRef world;
    Entity target;

private:
    void Update() override;
};

}  // namespace hx
