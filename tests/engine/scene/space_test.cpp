/*
 * Checks transforms and ray casts against places worked out by other means. Simple cases compare
 * positions within a small tolerance, while the matrix tests build each expected matrix again from
 * local values and compare the bytes, so a cached matrix that went stale or was computed in
 * another order shows up. Other tests compare two ways of setting the same place, and watch the
 * move counters while values are set. The last one casts rays down through stacked shapes with
 * different layer masks.
 */
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using SpaceTest = EngineTest;

// Tolerance for results that pass through rotations, where rounding is expected; tests that
// promise equality to the bit do not use it.
constexpr float CLOSE = 1e-4f;

/// A world matrix worked out afresh from the places above it, by the same operations in the same order.
Mat4 FromScratch(const Transform& transform) {
    // A transform without a parent still stands under the root of the active scene, so the root's
    // own matrix is part of the product and ends the recursion.
    const Transform& sceneRoot = SceneManager::Instance().ActiveScene().Root();
    const Mat4 local = Compose(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    if (&transform == &sceneRoot) return local;
    const Transform* parent = transform.Parent();
    // The matrices above are multiplied together first and the local one last. Grouping them
    // otherwise could round differently and fail the comparison of bytes.
    return FromScratch(parent ? *parent : sceneRoot) * local;
}

TEST_F(SpaceTest, ChildrenFollowTheirParentsAndKeepTheirPlaceWhenMoved) {
    Transform& parent =
        Build("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{position: [0, 0, 1]}]}")
            ->GetTransform();
    Transform& child = parent.GetChild(0);
    // The offset (0, 0, 1) is stretched to 2, turned by 90 degrees onto the x axis and added to
    // the parent's 1, which gives 3.
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), CLOSE);
    parent.SetLocalPosition({0, 5, 0});
    child.SetParent(nullptr);
    // Leaving the parent keeps the world position: the turned offset (2, 0, 0) plus the parent's
    // new (0, 5, 0) becomes the local position.
    EXPECT_LT(Distance(child.LocalPosition(), {2, 5, 0}), CLOSE);

    parent.SetLocalScale(VEC_ZERO);
    // A scale of zero has no inverse; the answer is zero, not infinity or NaN.
    EXPECT_EQ(parent.InverseTransformPoint(VEC_ONE), VEC_ZERO);
    EXPECT_THROW(parent.SetParent(parent), Error);
}

TEST_F(SpaceTest, AChildFollowsTheMovesOfWhicheverParentItHasNow) {
    Transform& first = Build("{children: [{position: [1, 0, 0], children: [{position: [0, 0, 1]}]}]}")->GetTransform();
    Transform& second = Build("{position: [0, 5, 0], children: [{name: Sibling}]}")->GetTransform();
    Transform& child = first.GetChild(0);
    const Transform& grandchild = child.GetChild(0);
    EXPECT_LT(Distance(grandchild.Position(), {1, 0, 1}), CLOSE);

    // With false the local values stay and the world position changes, so the grandchild rises by
    // the new parent's 5.
    child.SetParent(second, false);
    EXPECT_LT(Distance(grandchild.Position(), {1, 5, 1}), CLOSE);
    second.Find("Sibling")->GetObject().DestroyImmediate();
    RunFrames();  // frees the sibling, which a move of its parent must not reach any more
    second.SetLocalPosition({0, 7, 0});
    // Moves the parent that the child has left; its 3 must not appear in the grandchild's x.
    first.SetLocalPosition({3, 0, 0});
    EXPECT_LT(Distance(grandchild.Position(), {1, 7, 1}), CLOSE);

    child.SetParent(first, false);
    first.SetLocalPosition({4, 0, 0});
    EXPECT_LT(Distance(grandchild.Position(), {5, 0, 1}), CLOSE);
}

TEST_F(SpaceTest, WorldMatricesMatchTheirPlacesToTheBitWhateverMovedAndWhateverWasAsked) {
    Transform& first = Build("{children: [{name: B, children: [{name: C}, {name: D}]}]}")->GetTransform();
    Transform& second = Build("{position: [0, 5, 0], children: [{name: F}]}")->GetTransform();
    const std::array<Transform*, 6> all{
        &first,  first.Find("B").Get(), first.Find("B/C").Get(), first.Find("B/D").Get(),
        &second, second.Find("F").Get()};
    // A fixed seed repeats the same moves in each run, so a step named in a failure can be reached
    // again.
    RandomGenerator random(3);
    for (int step = 0; step < 400; ++step) {
        Transform& moved = *all[random.Range(0, 5)];
        switch (random.Range(0, 4)) {
            case 0: moved.SetLocalPosition({random.Range(-3.f, 3.f), random.Range(-3.f, 3.f), 0.5f}); break;
            case 1: moved.SetLocalEulerAngles({0, random.Range(-180.f, 180.f), random.Range(-30.f, 30.f)}); break;
            case 2: moved.SetLocalScale(Vec3(random.Range(0.5f, 2.f))); break;
            // Goes through the parent's world matrix and back, so the local values may come out
            // slightly rounded. The expected matrix is built from whatever local values result.
            case 3: moved.SetPosition(moved.Position()); break;
            default: {
                Transform& parent = *all[random.Range(0, 5)];
                // A parent taken from below the moved transform would close a loop, so such a step
                // changes nothing.
                if (!parent.IsChildOf(moved)) moved.SetParent(parent, random.Range(0, 1) == 1);
            }
        }
        // Some matrices are asked for between moves and some are not, so that stale ones would be kept.
        for (Transform* asked : all) {
            if (random.Range(0, 2) != 0) continue;
            // Reads only local values and never the cached matrix, so working out the expectation
            // does not refresh the one under test.
            const Mat4 expected = FromScratch(*asked);
            ASSERT_EQ(std::memcmp(&asked->LocalToWorld(), &expected, sizeof(Mat4)), 0) << step << " " << asked->Path();
        }
    }
}

TEST_F(SpaceTest, WorldMatricesKeepTheSignsOfTheirZerosAndTheirNaNs) {
    struct Place {
        Vec3 position;
        Vec3 degrees;
        Vec3 scale;
    };
    constexpr float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();
    // Mirrors, flat axes and places on either side of the origin make zeros of both signs along the way.
    const std::array<Place, 5> places{{{{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},
                                       {{-0.f, 2, -3}, {0, 180, 0}, {1, -0.f, -1}},
                                       {{4, -0.f, 0}, {90, 0, 0}, {0, 0, -2}},
                                       {{-1, -1, -1}, {0, -90, 45}, {-1, -1, -1}},
                                       {{NAN_VALUE, 0, 1}, {0, 0, 0}, {1, 1, 1}}}};
    // Tries each place above each other one and above itself, 25 pairs in all.
    for (size_t upper = 0; upper < places.size(); ++upper) {
        for (size_t lower = 0; lower < places.size(); ++lower) {
            const Place& above = places[upper];
            const Place& below = places[lower];
            Transform& parent = Build("{children: [{}]}")->GetTransform();
            Transform& child = parent.GetChild(0);
            for (const auto& [transform, place] : {std::pair{&parent, above}, std::pair{&child, below}}) {
                transform->SetLocalPosition(place.position);
                transform->SetLocalEulerAngles(place.degrees);
                transform->SetLocalScale(place.scale);
            }
            for (const Transform* asked : {&parent, &child}) {
                const Mat4 expected = FromScratch(*asked);
                // Bytes are compared because == takes 0 and -0 for equal and a NaN for unequal
                // even to itself.
                EXPECT_EQ(std::memcmp(&asked->LocalToWorld(), &expected, sizeof(Mat4)), 0)
                    << asked->Path() << " with the parent's place " << upper << " and the child's " << lower;
            }
        }
    }
}

TEST_F(SpaceTest, APlaceAndTurnSetTogetherMatchThemSetOneAfterTheOtherToTheBit) {
    const Vec3 position{1.5f, -2, 0.25f};
    const Quat rotation = Euler({20, 75, -10});
    // No parent, a parent that is moved, turned and stretched, and one that flattens an axis.
    for (const std::string parent : {"", "{position: [1, 2, 3], rotation: [10, 90, 0], scale: [2, 0.5, 1]}",
                                     "{rotation: [0, 0, 45], scale: [0, 1, 3]}"}) {
        // Builds a new transform, with a parent of its own if there is one, so that the two ways
        // of setting start alike and do not touch each other.
        const auto build = [&]() -> Ref<Transform> {
            const Ref<Transform> above = parent.empty() ? Ref<Transform>() : Build(parent)->GetTransform();
            return Build("{position: [4, 4, 4], rotation: [0, 30, 0]}", above)->GetTransform();
        };
        const Ref<Transform> together = build();
        const Ref<Transform> apart = build();
        together->SetPositionAndRotation(position, rotation);
        apart->SetPosition(position);
        apart->SetRotation(rotation);
        // Under the flattened parent one axis cannot be inverted, and both ways must still end in
        // the same bits.
        EXPECT_EQ(std::memcmp(&together->LocalToWorld(), &apart->LocalToWorld(), sizeof(Mat4)), 0) << parent;
        EXPECT_EQ(together->LocalPosition(), apart->LocalPosition()) << parent;
        EXPECT_EQ(together->LocalRotation(), apart->LocalRotation()) << parent;
    }
}

TEST_F(SpaceTest, ASetterKeepsEveryBitItIsGivenAndCountsOnlyAChangeOfValueAsAMove) {
    constexpr float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vec3 from;
        Vec3 to;
        bool isMove;
    };
    // Whether a set counts as a move follows from comparing values: -0 equals 0 and is no move,
    // though its sign must be stored, while a NaN differs from itself and counts each time.
    const std::array<Case, 4> cases{{{"the same values", {1, 2, 3}, {1, 2, 3}, false},
                                     {"a zero of the other sign", {0, 2, -0.f}, {-0.f, 2, 0}, false},
                                     {"another value", {1, 2, 3}, {1, 2, 4}, true},
                                     {"a NaN again", {NAN_VALUE, 0, 1}, {NAN_VALUE, 0, 1}, true}}};
    using Set = void (*)(Transform&, Vec3);
    using Get = Vec4 (*)(const Transform&);
    // Lets one loop drive all three setters with a Vec3. The rotation carries it in x, y and z
    // beside a w of 1, which is not of unit length, so the setter must store it without
    // normalizing.
    const std::array<std::tuple<const char*, Set, Get>, 3> fields{{
        {"position", [](Transform& t, Vec3 v) { t.SetLocalPosition(v); },
         [](const Transform& t) { return Vec4(t.LocalPosition(), 0); }},
        {"rotation", [](Transform& t, Vec3 v) { t.SetLocalRotation(Quat(1, v.x, v.y, v.z)); },
         [](const Transform& t) { return Vec4(t.LocalRotation().x, t.LocalRotation().y, t.LocalRotation().z, 0); }},
        {"scale", [](Transform& t, Vec3 v) { t.SetLocalScale(v); },
         [](const Transform& t) { return Vec4(t.LocalScale(), 0); }},
    }};
    Transform& first = Build("{children: [{}]}")->GetTransform();
    Transform& second = Build("{position: [0, 5, 0]}")->GetTransform();
    Transform& transform = first.GetChild(0);
    const std::atomic<uint32_t>& ownMoves = transform.OwnMoves();
    // The count is asked for before the change of parent, which must not make the transform forget it.
    transform.SetParent(second, false);
    for (const auto& [field, set, get] : fields) {
        for (const Case& c : cases) {
            set(transform, c.from);
            // Brings the world matrix up to date before the counts are read, so the second set
            // starts from a settled transform.
            transform.LocalToWorld();
            const uint32_t before = ownMoves.load();
            const uint64_t movesBefore = transform.Moves();
            set(transform, c.to);
            const Vec4 kept = get(transform);
            // Only the first three floats are compared; the fourth is the filler zero of the
            // getter.
            EXPECT_EQ(std::memcmp(&kept, &c.to, sizeof(Vec3)), 0) << field << ", " << c.what;
            EXPECT_EQ(ownMoves.load() != before, c.isMove) << field << ", " << c.what;
            EXPECT_EQ(transform.Moves() != movesBefore, c.isMove) << field << ", " << c.what;
        }
    }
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
    // The tops are 5 + 1 = 6 for the ball, 3 + 0.5 = 3.5 for the lying log, 1 + 1 = 2 for the
    // crate of doubled size, and 0 for the ground. Each mask clears the bit of the topmost layer
    // left, as 0b1101 drops layer 1 and with it the ball.
    for (const auto& [mask, height] : {std::pair{ALL_LAYERS, 6.f}, {0b1101U, 3.5f}, {0b1001U, 2.f}, {1U, 0.f}}) {
        EXPECT_NEAR(Raycast(down, mask).value().point.y, height, CLOSE) << mask;
    }
    // Moved to x = 3, the ball of radius 1 is out of the ray's way, and the inactive log no longer
    // counts, so the crate is nearest.
    shapes.Find("Ball")->SetLocalPosition({3, 5, 0});
    shapes.Find("Log")->GetObject().SetActive(false);
    EXPECT_EQ(Raycast(down).value().collider->Name(), "Crate");
    // From height 10 the crate's top at 2 is 8 away, beyond the limit of 7.
    EXPECT_FALSE(Raycast(down, ALL_LAYERS, 7));
}

}  // namespace
}  // namespace hx
