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

TEST_F(SpaceTest, AChildFollowsTheMovesOfWhicheverParentItHasNow) {
    Transform& first = Build("{children: [{position: [1, 0, 0], children: [{position: [0, 0, 1]}]}]}")->GetTransform();
    Transform& second = Build("{position: [0, 5, 0], children: [{name: Sibling}]}")->GetTransform();
    Transform& child = first.GetChild(0);
    const Transform& grandchild = child.GetChild(0);
    EXPECT_LT(Distance(grandchild.Position(), {1, 0, 1}), CLOSE);

    child.SetParent(second, false);
    EXPECT_LT(Distance(grandchild.Position(), {1, 5, 1}), CLOSE);
    second.Find("Sibling")->GetObject().DestroyImmediate();
    RunFrames();  // frees the sibling, which a move of its parent must not reach any more
    second.SetLocalPosition({0, 7, 0});
    first.SetLocalPosition({3, 0, 0});
    EXPECT_LT(Distance(grandchild.Position(), {1, 7, 1}), CLOSE);

    child.SetParent(first, false);
    first.SetLocalPosition({4, 0, 0});
    EXPECT_LT(Distance(grandchild.Position(), {5, 0, 1}), CLOSE);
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
