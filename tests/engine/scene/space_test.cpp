#include "engine/scene/collider.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using SpaceTest = EngineTest;

constexpr float CLOSE = 1e-4f;

TEST_F(SpaceTest, ChildrenFollowTheirParentsAndKeepTheirPlaceWhenMoved) {
    Transform& parent =
        Build("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{position: [0, 0, 1]}]}")
            ->GetTransform();
    Transform& child = parent.GetChild(0);
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), CLOSE);
    parent.SetLocalPosition({0, 5, 0});
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {2, 5, 0}), CLOSE);

    parent.SetLocalScale(VEC_ZERO);
    EXPECT_EQ(parent.InverseTransformPoint(VEC_ONE), VEC_ZERO);
    EXPECT_THROW(parent.SetParent(parent), Error);
}

TEST_F(SpaceTest, RaysHitTheNearestShapeOfTheirLayers) {
    const Transform& shapes = Build(R"(
children:
  - {name: Ball, position: [0, 5, 0], SphereCollider: {radius: 1}, layer: 1}
  - {name: Log, position: [2, 3, 0], rotation: 90, CapsuleCollider: {radius: 0.5, height: 6}, layer: 2}
  - {name: Crate, position: [0, 1, 0], scale: 2, BoxCollider: {}, layer: 3}
  - {name: Ground, GroundCollider: {}})")
                                  ->GetTransform();
    const Ray down{{0, 10, 0}, -VEC_UP};
    for (const auto& [mask, height] : {std::pair{ALL_LAYERS, 6.f}, {0b1101U, 3.5f}, {0b1001U, 2.f}, {1U, 0.f}}) {
        EXPECT_NEAR(Raycast(down, mask).value().point.y, height, CLOSE) << mask;
    }
    shapes.Find("Ball")->SetLocalPosition({3, 5, 0});
    shapes.Find("Log")->GetObject().SetActive(false);
    EXPECT_EQ(Raycast(down).value().collider->Name(), "Crate");
    EXPECT_FALSE(Raycast(down, ALL_LAYERS, 7));
}

}  // namespace
}  // namespace hx
