// The part of LineupScene that lays out the ground under the lineup, and frames it.

#include <algorithm>

#include "app/base/assets/asset_manager.h"
#include "app/screen_size.h"
#include "app/shader_property_ids.h"
#include "battle/data/ecs_helper.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/scene/lineup/drag_formation_lineup_actor.h"
#include "battle/scene/lineup/hex_formation.h"
#include "battle/scene/lineup/hex_formation_cell.h"
#include "battle/scene/lineup/lineup_layers.h"
#include "battle/scene/lineup/lineup_scene.h"
#include "battle/scene/lineup/team_count_label.h"
#include "config/constant_template.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "player/me.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/day_life_behaviour.h"
#include "ui/framework/widgets/screen_adapters.h"

namespace hx {
namespace {

constexpr std::string_view GRID_LOCATION = "Assets/Package/UI/Battle/HexFormationMap.prefab";
constexpr std::string_view TEAM_COUNT_LOCATION = "Assets/Package/UI/Common/TeamCount.prefab";

// Ring counts outside 1 to 3, including 0, share the default position. The values are local to the
// camera's parent, as SetLineupCameraPosition applies them.
Vec3 CameraPositionFor(int ringCount) {
    switch (ringCount) {
        case 1: return {-10, 43.44f, -17.42f};
        case 2: return {-9.98f, 40.16f, -17.15f};
        case 3: return {-10, 37.41f, -17.24f};
        default: return {-10, 37.16f, -17.93f};
    }
}

// The x of a seat index serves as its ring number. An empty lineup gives 0.
int GetLineupMaxRingSeat() {
    int ring = 0;
    for (const LineupCardPtr& entry : *Me::Instance().GetCurrentLineup()->cards)
        ring = std::max(ring, entry->seatIndex.x);
    return ring;
}

/// Without the hero.
int GetLineupCount() {
    const int64_t heroId = Me::Instance().GetPlayerHero()->id;
    const auto isPartner = [heroId](const LineupCardPtr& entry) { return entry->id != heroId; };
    return static_cast<int>(std::ranges::count_if(Me::Instance().GetCurrentLineup()->cards->Items(), isPartner));
}

// The quarter turn about x lays an upright sprite flat, and the point's y becomes the world's z:
// (2, 5) ends up at x 2, z 5, just above the ground.
void LayOnGround(Transform& transform, Vec2 point) {
    constexpr float LIFT = 0.001f;
    transform.SetEulerAngles({90, 0, 0});
    transform.SetPosition({point.x, LIFT, point.y});
}

/// A flat rectangle on the ground that rays can hit.
Ref<GameObject> CreateSlab(std::string name, Transform& parent, int layer, Vec2 center, Vec2 size) {
    constexpr float THICKNESS = 0.2f;
    const Ref<GameObject> slab = GameObject::Create(std::move(name), parent);
    slab->layer = layer;
    LayOnGround(slab->GetTransform(), center);
    // The slab is turned flat, so the collider's local z, its thickness, points along the world's
    // vertical.
    slab->AddComponent<BoxCollider>()->size = Vec3(size, THICKNESS);
    return slab;
}

}  // namespace

void LineupScene::Describe(Fields& fields) {
    fields("mainCameraController", mainCameraController)("linerupBgRoot", linerupBgRoot);
    fields("spriteFormationArea", spriteFormationArea);
}

// Builds the root, the drag component and the hex grid. The result is false if a root already
// exists, the grid does not load, or the grid has no centre cell.
Task<bool> LineupScene::DrawLineupArea(Rect defaultArea) {
    if (_formationAreaRoot) co_return false;
    // Created before the load suspends, so a second call in the meantime is turned away by the
    // check above.
    _formationAreaRoot = GameObject::Create("FormationAreas");
    _dragFormationLineupActor = _formationAreaRoot->AddComponent<hx::DragFormationLineupActor>();
    // A provisional point for placing the grid; once the cells exist it is replaced by the place
    // point of the centre cell.
    _defaultSpawnPoint = defaultArea.Min();

    const Ref<GameObject> grid =
        co_await AssetManager::Instance().LoadTemplateAsync(GRID_LOCATION, _formationAreaRoot->GetTransform());
    if (!grid) co_return false;
    LayOnGround(grid->GetTransform(), _defaultSpawnPoint);
    _hexFormation = grid->GetComponent<hx::HexFormation>();
    co_return GenerateLineupHexagonFormationArea(0);
}

// Needs _hexFormation. The ring count is worked out first, which also adjusts the camera and
// backdrop, and the grid is then generated to that size. Without a centre cell the spawn point
// stays as it was.
bool LineupScene::GenerateLineupHexagonFormationArea(int addCount) {
    _hexFormation->GenerateHexGrid(RefreshCamaraViewSize(addCount, true), false);
    const Ref<HexFormationCell> center = _hexFormation->GetHexCell(HexFormation::CENTER_SEAT);
    if (!center) return false;
    center->IsPlayerCell = true;
    _defaultSpawnPoint = {center->PlacePoint().x, center->PlacePoint().z};
    return true;
}

// Takes the largest of the grid's present size, the outermost occupied ring and, if asked, the
// rings needed for the partners plus addCount. With 2, 1 and 3 the result is 3, or 2 when
// calculateRing is false. The present size takes part, so the result does not fall below it.
int LineupScene::RefreshCamaraViewSize(int addCount, bool calculateRing) {
    int rings = std::max(_hexFormation->CalculateNumberOfHexes(), GetLineupMaxRingSeat());
    if (calculateRing) rings = std::max(rings, HexFormation::CalculateNumberOfRings(addCount + GetLineupCount()));
    SetLineupCameraViewSize(rings);
    SetLinerupBg(rings);
    return rings;
}

void LineupScene::SetLineupCameraViewSize(int rings) {
    float size = ConstantTemplateManager::GetFormationCameraOrthographicSizeByRings(rings);
    // A narrow screen still shows the design's width.
    if (ScreenSize::aspectRatio < UIAdapater::ScreenRateStandard) {
        // The visible width is proportional to size times aspect ratio. At half the standard ratio
        // the divisor is 0.5, so the size doubles and the width is preserved.
        size /= ScreenSize::aspectRatio / UIAdapater::ScreenRateStandard;
    }
    mainCameraController->camera->orthographicSize = size;
    if (const auto night = UIManager::Instance().GetDayLifeBehaviour()) {
        night->SetCircle1(DayLifeBehaviour::FormationCircle1Data);
    }
}

// Does nothing when the ring count is unchanged, so a camera position set elsewhere survives until
// the count changes.
void LineupScene::SetLinerupBg(int ringCount) {
    if (std::exchange(_curRingCount, ringCount) == ringCount) return;
    SetLineupCameraPosition(CameraPositionFor(ringCount));
    // The children are matched by order: the first belongs to one ring, the second to two. For 2
    // rings only the second is shown, and a count without a child hides them all.
    for (int rings = 1; const auto& backdrop : linerupBgRoot->Children())
        backdrop->GetObject().SetActive(rings++ == ringCount);
}

void LineupScene::SetLineupCameraPosition(Vec3 position) const {
    mainCameraController->GetTransform().SetLocalPosition(position);
}

// Sets the rig's world position, unlike SetLineupCameraPosition, which sets the local one. A later
// change of ring count moves the rig again.
void LineupScene::SetLineupCameraLookAtPos(Vec3 lookAtPos, Vec3 centerPos) {
    Transform& rig = mainCameraController->GetTransform();
    rig.SetEulerAngles(ECSHelper::GetStandardEulerAngle());
    rig.SetPosition(lookAtPos + ECSHelper::GetCameraOffset());
    UIManager::Instance().ShowDayLife(centerPos);
}

void LineupScene::SetLinerBgVisible(bool isVisible) {
    linerupBgRoot->GetObject().SetActive(isVisible);
    // Hiding touches only the backdrop; the shader colour and the night overlay keep their last
    // values.
    if (!isVisible) return;
    ShaderValues::Global().SetColor(ShaderPropertyIds::_MyColor, COLOR_WHITE.WithAlpha(0));
    if (const auto night = UIManager::Instance().GetDayLifeBehaviour())
        night->SetAlpha(DayLifeBehaviour::FormationAlpha);
}

// Figures go under the first rectangular area if there is one, and directly under the root
// otherwise, as with a hex grid alone. The root must exist.
Ref<Transform> LineupScene::GetActorInLineupArea() const {
    return _listFormationArea.empty() ? Ref<Transform>(_formationAreaRoot->GetTransform()) : _listFormationArea.front();
}

// Lays out a rectangular area: a visible slab, a title anchor with the count label, and a larger
// slab on a second layer. The root and spawn point must already be set.
void LineupScene::GenerateLineupFormationArea(Rect defaultArea) {
    constexpr Vec2 MARGIN{1, 2.5f};
    const Vec2 size = defaultArea.Size();
    const Ref<GameObject> area = CreateSlab("FormationArea", _formationAreaRoot->GetTransform(),
                                            LineupLayers::PlacementGrid, _defaultSpawnPoint, size);
    const Ref<SpriteRenderer> floor = area->AddComponent<SpriteRenderer>();
    floor->SetSprite(spriteFormationArea);
    floor->SetDrawMode(SpriteDrawMode::Sliced);
    floor->SetSize(size);
    floor->sortingOrder = 1;
    _listFormationArea.emplace_back(area->GetTransform());

    _formationTitleAnchor = GameObject::Create("TitleCount", area->GetTransform())->GetTransform();
    // In the turned slab, local y runs along the ground, so this is the middle of the upper edge
    // rather than a point in the air.
    _formationTitleAnchor->SetLocalPosition({0, size.y / 2, 0});
    CreateFormationTeamCountText(size.y);

    // Shifting by half the margin while growing by all of it keeps the lower edges aligned. With a
    // width of 4 around 0, the area spans -2 to 2 and this slab -2 to 3.
    CreateSlab("FormationOutArea", area->GetTransform(), LineupLayers::PlacementGridOver,
               _defaultSpawnPoint + MARGIN / 2.f, size + MARGIN);
}

void LineupScene::CreateFormationTeamCountText(float height) {
    _formationTeamCountText =
        AssetManager::Instance().LoadTemplateSyncAsType<TeamCountLabel>(TEAM_COUNT_LOCATION, _formationTitleAnchor);
    // Undoes the anchor's offset: for a height of 6 the anchor sits at 3 and the label at -3 from
    // it, back at the centre of the area.
    if (_formationTeamCountText) _formationTeamCountText->GetTransform().SetLocalPosition({0, -height / 2, 0});
}

// Empty until GenerateLineupFormationArea has made the anchor.
std::optional<Vec3> LineupScene::FormationTitleAnchor() const {
    if (!_formationTitleAnchor) return std::nullopt;
    return _formationTitleAnchor->Position();
}

// Without a label, because none was made or its prefab did not load, the text is dropped.
void LineupScene::SetFormationTeamCountText(std::string countText) {
    if (_formationTeamCountText) _formationTeamCountText->SetText(std::move(countText));
}

// With isActionOpen false the label keeps its present look, whatever isLight says.
void LineupScene::SetFormationTeamCountTextEffect(bool isLight, bool isActionOpen) {
    if (isActionOpen && _formationTeamCountText) _formationTeamCountText->SetLight(isLight);
}

}  // namespace hx
