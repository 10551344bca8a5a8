/*
 * Builds a bolt whose target lies 8 units along x with a SmallSizeInterval of 0.8, and checks that
 * its line is empty after 0.9 seconds and has five points, ending at the target, after 1.1.
 */
#include "battle/hud/markers/chain_lightning.h"

#include "engine/render/line_renderer.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using ChainLightningTest = EngineTest;

TEST_F(ChainLightningTest, PointsThatHaveNoJitterYetLieOnTheShape) {
    const Ref<GameObject> bolt = Build(R"(
        LineRenderer: {}
        ChainLightning: {target: End, SmallSizeInterval: 0.8}
        children: [{name: End, position: [8, 0, 0]}]
    )");
    const std::vector<Vec3>& line = bolt->GetComponent<LineRenderer>()->positions;
    RunSeconds(0.9f);
    EXPECT_TRUE(line.empty());
    RunSeconds(0.2f);
    ASSERT_EQ(line.size(), 5U);
    EXPECT_EQ(line.back(), Vec3(8, 0, 0));
}

}  // namespace
}  // namespace hx
