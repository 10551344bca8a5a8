/*
 * Draws hit shapes as debug lines, and tests two of them against each other. TestBullet's static
 * functions serve the other components too: they work out corners, which DrawOutline joins into a
 * closed loop. The lines last one frame, so the drawing components repeat them on each LateUpdate.
 * BulletCollisionDrawer and TestFollowDestination read their data from an ECS world, and do
 * nothing while the world or the component is missing.
 */
#include "tools/trials/shape_trials.h"

#include "app/base/logging/log_manager.h"
#include "battle/data/bullet_collision_checker.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/navigation/agent.h"
#include "engine/render/render_system.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<TestBullet>();

constexpr int CIRCLE_SEGMENTS = 360;
constexpr int SECTOR_CHORDS = 20;

void DrawOutline(std::span<const Vec3> corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder leads from the last corner back to the first: with four corners, i = 3
        // gives (3 + 1) % 4 = 0. An empty span never gets here, so there is no division by zero.
        RenderSystem::Instance().DrawDebugLine(corners[i], corners[(i + 1) % corners.size()]);
    }
}

}  // namespace

REGISTER_COMPONENT(TestBullet);
REGISTER_COMPONENT(TestAgentShape);
REGISTER_COMPONENT(TestCollision);
REGISTER_COMPONENT(BulletCollisionDrawer);
REGISTER_COMPONENT(TestFollowDestination);

// Takes only position and rotation from the transform. Its scale has no effect on the drawn size.
void TestBullet::Draw(const BulletCollision& collision, const Transform& transform) {
    const Vec3 center = transform.Position();
    switch (collision.collisionShapeType) {
        case CollisionShapeType::Sector:
            DrawSector(center, transform.Rotation(), collision.radius, collision.angle);
            break;
        case CollisionShapeType::Box: DrawBox(center, transform.Rotation(), collision.size); break;
        case CollisionShapeType::Sphere: DrawCircle(center, collision.radius); break;
        default: break;
    }
}

void TestBullet::DrawCircle(Vec3 center, float radius) {
    std::vector<Vec3> points;
    // Runs from 1 to 360, as degree 0 would repeat the point of 360.
    for (int degree = 1; degree <= CIRCLE_SEGMENTS; ++degree) {
        points.push_back(center + Rotate(AngleAxis(static_cast<float>(degree), VEC_UP), VEC_FORWARD) * radius);
    }
    DrawOutline(points);
}

void TestBullet::DrawBox(Vec3 center, Quat rotation, Vec2 size) {
    // Half extents: size.x lies along the object's right axis and size.y along its forward axis. A
    // size of (4, 2) reaches 2 to each side, and 1 to the front and back.
    const Vec3 side = Rotate(rotation, VEC_RIGHT) * (size.x / 2);
    const Vec3 depth = Rotate(rotation, VEC_FORWARD) * (size.y / 2);
    // The corners must go round the edge in order, or the outline would cross itself.
    DrawOutline(std::array{center - side - depth, center + side - depth, center + side + depth, center - side + depth});
}

void TestBullet::DrawSector(Vec3 center, Quat rotation, float radius, float angle) {
    // With the centre as first corner, closing the outline also draws the two straight edges.
    std::vector<Vec3> points{center};
    // 20 chords need 21 points, hence <=. For an angle of 90 the turns go from -45 to 45 in steps
    // of 4.5.
    for (int chord = 0; chord <= SECTOR_CHORDS; ++chord) {
        const float turn = -angle / 2 + angle / SECTOR_CHORDS * static_cast<float>(chord);
        // The right-hand factor acts first: the turn within the sector, then the object's own
        // rotation.
        points.push_back(center + Rotate(rotation * AngleAxis(turn, VEC_UP), VEC_RIGHT) * radius);
    }
    DrawOutline(points);
}

void TestBullet::Describe(Fields& fields) {
    fields("collisionShapeType", collision.collisionShapeType)("size", collision.size);
    fields("radius", collision.radius)("angle", collision.angle)("rotation", rotation);
    fields.Action("SyncRotation", this, &TestBullet::SyncRotation);
}

void TestCollision::Describe(Fields& fields) {
    fields("bullet", bullet)("agent", agent);
    fields.Action("CheckCollision", this, &TestCollision::CheckCollision);
}

bool TestCollision::CheckCollision() {
    // Brought up to date before each check, because the shape's fields can be edited between two
    // checks.
    bullet->collision.UpdateSearchRadius();
    const Quat rotation = bullet->GetTransform().Rotation();
    const LocalTransform bulletPose{bullet->GetTransform().Position(), rotation, 0};
    const LocalTransform agentPose{agent->GetTransform().Position(), rotation, 0};
    const bool isHit =
        BulletCollisionChecker::CheckCollision(bulletPose, bullet->collision, agentPose, {.radius = agent->radius});
    LOG.InfoFormat("IsCollision:{0}", isHit ? "True" : "False");
    return isHit;
}

void BulletCollisionDrawer::LateUpdate() {
    // Looked up anew each frame and not kept, so the drawing simply stops once the bullet's
    // component is gone.
    const auto* bullet = world ? world->TryGet<BulletComponent>(entity) : nullptr;
    if (bullet) TestBullet::Draw(bullet->bulletCollision, GetTransform());
}

void TestFollowDestination::Update() {
    const auto* body = world ? world->TryGet<AgentBody>(target) : nullptr;
    // Without a body the object stays at the last destination.
    if (body) GetTransform().SetPosition(body->destination);
}

}  // namespace hx
