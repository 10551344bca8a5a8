/*
 * Photographs templates one after another on a shared offscreen surface and hands the pictures to
 * a contact sheet. The surface, the camera and the game's services are set up once, before the
 * first template is loaded. Each template then lives on a stage of its own, which runs for the
 * given time, is captured and is destroyed before the next one is made.
 */
#include "packer/sheets/template_sheet.h"

#include <algorithm>

#include "app/base/assets/asset_manager.h"
#include "app/language/language_tools.h"
#include "engine/assets/package.h"
#include "engine/assets/prefab.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "packer/sheets/contact_sheet.h"

namespace hx {
namespace {

constexpr Int2 SURFACE_SIZE(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2);
constexpr int SCREEN_TALLNESS = SCREEN_HEIGHT / SCREEN_WIDTH;
constexpr float CAMERA_TILT = 30;
constexpr float CAMERA_DISTANCE = 50;

void AddCamera(float unitsAcross) {
    const Ref<Camera> camera = GameObject::Create("Sheet Camera")->AddComponent<Camera>();
    // The size is half the height of the view: 10 units across at a tallness of 2 make a view 20
    // high, and so a size of 10.
    camera->orthographicSize = unitsAcross * SCREEN_TALLNESS / 2;
    camera->background = SHEET_BACKGROUND;
    Transform& transform = camera->GetTransform();
    transform.SetEulerAngles({CAMERA_TILT, 0, 0});
    // Stepping back along its own line of sight keeps the world's origin, where the stage stands,
    // in the middle of the picture.
    transform.SetPosition(-transform.Forward() * CAMERA_DISTANCE);
}

Image32 MiddleSquare(const Image32& frame) {
    Image32 square(Int2(frame.size.x), COLOR_CLEAR);
    // One run of bytes is enough because the square is as wide as the frame. A frame of 100 by 200
    // gives its rows 50 to 149; one wider than tall would not work here.
    std::copy_n(frame.Pixel(0, (frame.size.y - frame.size.x) / 2), square.bytes.size(), square.bytes.begin());
    return square;
}

Image32 Photograph(const Prefab& prefab, float seconds, OffscreenSurface& surface) {
    const bool isUi = static_cast<bool>(prefab.Root().GetComponent<RectTransform>());
    const Ref<GameObject> stage = isUi ? GameObject::Create<RectTransform>("Stage") : GameObject::Create("Stage");
    if (isUi) stage->AddComponent<Canvas>();
    prefab.Instantiate(stage->GetTransform());

    // Equality counts, so 0 seconds still run a frame as long as the clock has not moved on since
    // the end was set.
    const double end = Time::Now() + seconds;
    while (Time::Now() <= end) Engine::Current().RunFrame();
    surface.Show(RenderSystem::Instance().BuildFrame());
    // Destroyed at once, so that nothing of it shows in the next template's picture.
    stage->DestroyImmediate();
    return isUi ? surface.Capture() : MiddleSquare(surface.Capture());
}

}  // namespace

Image32 DrawTemplateSheet(const std::string& prefix, float seconds, float units) {
    OffscreenSurface surface(SURFACE_SIZE);
    RenderSystem::Instance().pixelScale = surface.PixelScale();
    AddCamera(units);
    // The game's widgets find their pictures and fonts through its own services, which the packed content opens.
    AssetManager::Instance().Init();
    LanguageTools::Instance().ResetFontAsset();

    std::vector<SheetCell> cells;
    // Starts at the shape of the square pictures; a single taller UI picture raises it for the
    // whole sheet.
    int tallness = 1;
    for (const std::string& location : LocationsUnder(prefix, Prefab::KIND)) {
        const AssetPtr<Prefab> prefab = Package::Default().Load<Prefab>(location);
        const Image32 picture = Photograph(*prefab, seconds, surface);
        tallness = std::max(tallness, picture.size.y / picture.size.x);
        cells.push_back({prefab->Name(), picture, picture.size, Vec2(0.5f)});
    }
    return ComposeSheet(std::move(cells), tallness);
}

}  // namespace hx
