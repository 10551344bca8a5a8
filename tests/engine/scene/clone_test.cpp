/*
 * Clones one small hierarchy many times and divides the address of each clone's top transform by
 * 4096, the page size it counts in. One set collects the pages of the tops, a second those of the
 * tops and of one transform deeper down, so their sizes tell whether the tops lie together. The
 * clones are then read for their places, destroyed, and followed by a second batch whose tops must
 * again fit on few pages.
 */
#include <cstdint>
#include <set>
#include <vector>

#include "support/engine_test.h"

namespace hx {
namespace {

using CloneTest = EngineTest;

TEST_F(CloneTest, TheTopsOfClonesLieTogetherAndKeepTheirPlaces) {
    const Ref<GameObject> original = Build(R"(
name: Figure
position: [1, 2, 3]
scale: [2, 2, 2]
children:
  - {name: Body, children: [{name: Head}, {name: Tail}]}
  - {name: Shadow, position: [0, -1, 0]})");
    constexpr int CLONES = 64;
    std::vector<Ref<GameObject>> clones;
    std::set<uintptr_t> topPages;
    std::set<uintptr_t> allPages;
    for (int index = 0; index < CLONES; ++index) {
        clones.push_back(original->Clone());
        const Transform& top = clones.back()->GetTransform();
        topPages.insert(reinterpret_cast<uintptr_t>(&top) / 4096);
        allPages.insert(reinterpret_cast<uintptr_t>(&top) / 4096);
        allPages.insert(reinterpret_cast<uintptr_t>(&top.GetChild(0).GetChild(1)) / 4096);
    }
    // Sixty-four clones of five objects each fill several times as many pages of the heap; their tops fill a few.
    EXPECT_LE(topPages.size(), 8u);
    EXPECT_GT(allPages.size(), topPages.size() + 16);

    for (const Ref<GameObject>& clone : clones) {
        const Transform& top = clone->GetTransform();
        EXPECT_EQ(top.Position(), Vec3(1, 2, 3));
        EXPECT_EQ(top.LocalScale(), Vec3(2, 2, 2));
        // The shadow's offset of -1 is doubled by the top's scale, so its height is 2 + 2 * -1 =
        // 0.
        EXPECT_EQ(top.GetChild(1).Position(), Vec3(1, 0, 3));
        EXPECT_EQ(top.Find("Body/Tail")->Path(), "Figure/Body/Tail");
    }
    for (const Ref<GameObject>& clone : clones) clone->Destroy();
    RunFrames();
    for (const Ref<GameObject>& clone : clones) EXPECT_FALSE(clone);

    // The places of the destroyed are taken again.
    std::set<uintptr_t> againPages;
    for (int index = 0; index < CLONES; ++index) {
        againPages.insert(reinterpret_cast<uintptr_t>(&original->Clone()->GetTransform()) / 4096);
    }
    EXPECT_LE(againPages.size(), 8u);
}

}  // namespace
}  // namespace hx
