#include <cmath>

#include "app/scenes/scene_loader.h"
#include "app/screen_size.h"
#include "battle/data/ecs_helper.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/scene/lineup/hex_formation.h"
#include "config/constant_template.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "support/journey_test.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/screen_adapters.h"

namespace hx {
namespace {

struct Shape {
    Int2 window;
    /// The screen that start-up records: the design's width, and the window's exact shape.
    float recordedHeight;
    /// What the user interface is laid out in.
    Vec2 canvas;
    /// How much more of the lineup the camera takes in than the table says.
    float lineupWidening;
    float dayMapSize;
    /// The scales of the adapters for the design's picture and for the background.
    float designCover;
    float backgroundCover;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.window.x << "x" << shape.window.y; }

class ScreenShapeTest : public JourneyTest, public testing::WithParamInterface<Shape> {
protected:
    ScreenShapeTest() : JourneyTest({.size = GetParam().window}) {}
};

TEST_P(ScreenShapeTest, StartUpRecordsTheWindowsShapeAndTheLineupFitsIt) {
    const Shape& shape = GetParam();
    const float aspect = static_cast<float>(shape.window.x) / static_cast<float>(shape.window.y);
    EXPECT_EQ(ScreenSize::width(), ScreenSize::DEISGN_WIDTH);
    EXPECT_FLOAT_EQ(ScreenSize::height(), shape.recordedHeight);
    EXPECT_FLOAT_EQ(ScreenSize::aspectRatio, aspect);
    EXPECT_EQ(UIManager::Instance().UIRoot().Size(), shape.canvas);

    const Ref<GameObject> covers = GameObject::Create("Covers");
    EXPECT_NEAR(covers->AddComponent<UIAdapater>()->GetTransform().LocalScale().x, shape.designCover, 1e-4f);
    const Ref<GameObject> background = GameObject::Create("Background");
    EXPECT_NEAR(background->AddComponent<UIFullAdapter>()->GetTransform().LocalScale().x, shape.backgroundCover, 1e-4f);

    OpenLineup();
    const BattleCameraController& rig = *scene().CameraRig();
    const int rings = scene().HexFormation()->CalculateNumberOfHexes();
    EXPECT_NEAR(rig.camera->orthographicSize,
                ConstantTemplateManager::GetFormationCameraOrthographicSizeByRings(rings) * shape.lineupWidening,
                1e-3f);

    // Half the view's width over half its depth on the ground, each as far as the bounds keep it from the map's edge.
    const float tilt = ECSHelper::GetStandardEulerAngle().x * DEG_TO_RAD;
    const float halfWidth = rig.mapSize.x / 2 - rig.bounding.y;
    const float halfDepth = rig.mapSize.y / 2 - (rig.bounding.w - ECSHelper::GetCameraOffset().z);
    EXPECT_NEAR(halfWidth / halfDepth, ScreenSize::aspectRatio * std::sin(tilt), 1e-3f);
}

TEST_P(ScreenShapeTest, TheDayMapFitsItsCameraToTheRecordedHeight) {
    game.WaitForView("GameLogin");
    game.WaitUntil("the login scene", [] { return !SceneLoader::Instance().IsLoading(); });
    UIManager::Instance().CloseAll();
    SceneLoader::Instance().LoadNewScene("DayMap");
    game.WaitForView("EventStageView");
    game.Wait(0.5f);
    EXPECT_NEAR(Camera::Main()->orthographicSize, GetParam().dayMapSize, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenShapeTest,
    testing::Values(Shape{{540, 1080}, 2160, {1080, 2160}, 1, 6.37f, 1, 0.80357f},
                    Shape{{1080, 2400}, 2400, {1080, 2400}, 0.5f / 0.45f, 6.37f, 1.11111f, 0.89286f},
                    Shape{{1080, 1920}, 1920, {1215, 2160}, 1, 6.37f, 1.125f, 0.80357f},
                    Shape{{1200, 1600}, 1440, {1620, 2160}, 1, 5.4f + 0.97f * 360 / 589, 1.5f, 0.97122f},
                    Shape{{1920, 1080}, 607.5f, {3840, 2160}, 1, 5.4f, 3.55556f, 2.30216f}));

}  // namespace
}  // namespace hx
