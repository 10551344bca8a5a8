/*
 * Turns the chosen layout into models on the ground and turns mouse and keyboard input into
 * changes to them. Refresh rebuilds everything from a layout, while Update reads the input each
 * frame: camera keys, edit keys, mouse panning and zooming, then the selection frame. The models
 * share their entries with the layout, so moving a model is enough to change the data, but adding
 * and deleting go through FormationEditMain to keep the layout's list in step with monsters.
 * Layout points are flat: their y is the world's z, and world height stays 0.
 */
#include "tools/editor/formation_edit_map.h"

#include <algorithm>
#include <cmath>

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "app/util/utils_screen.h"
#include "config/battle/role_template.h"
#include "config/constant_template.h"
#include "engine/input/input.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "player/me.h"
#include "tools/editor/formation_edit_main.h"
#include "tools/editor/formation_edit_map_monster.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<FormationEditMap>();

constexpr float KEY_PAN_SPEED = 20;
constexpr float KEY_ZOOM_SPEED = 3;
// Negative, so a positive wheel value shrinks the view and zooms in: 0.1 * -5 changes the size by
// -0.5.
constexpr float WHEEL_ZOOM_STEP = -5;
constexpr float SMALLEST_VIEW = 1;

// Text that is not a whole number, including an empty field, reads as 0.
float ReadWhole(const InputField& field) { return static_cast<float>(ParseInt(field.GetText()).value_or(0)); }

// Set without notifying, so that filling a field from the data is not taken for an edit.
void ShowWhole(InputField& field, float value) { field.SetTextWithoutNotify(ToText(ToInt(value))); }

/// How many monsters there are of a role.
struct Tally {
    // Three monsters with rates 2 and 1.5 have strength 3 * 2 * 1.5 = 9.
    double Strength() const { return count * role->ApRate * role->HpRate; }

    const RoleTemplateExt* role;
    int count = 0;
};

}  // namespace

REGISTER_COMPONENT(FormationEditMap);

void FormationEditMap::Describe(Fields& fields) {
    fields("mapTransform", mapTransform)("frameSelect", frameSelect)("camera", camera);
    fields("myZone", myZone)("cameraIcon", cameraIcon)("myZoneInputParent", myZoneInputParent);
    fields("myZoneX", myZoneX)("myZoneY", myZoneY)("myZoneW", myZoneW)("myZoneH", myZoneH);
    fields("cameraInGameX", cameraInGameX)("cameraInGameY", cameraInGameY)("textBattleInfo", textBattleInfo);
}

void FormationEditMap::Awake() {
    _instance = this;
    Me::Instance().Language = LanguageType::Chinese;
    myZoneInputParent->SetActive(false);
    for (const Ref<InputField>& field : {myZoneX, myZoneY, myZoneW, myZoneH}) {
        // The text is ignored because the handler reads its whole group of fields anew.
        field->onEndEdit.Connect(*this, [this](const std::string& /*text*/) { OnMyZoneEdit(); });
    }
    for (const Ref<InputField>& field : {cameraInGameX, cameraInGameY}) {
        field->onEndEdit.Connect(*this, [this](const std::string& /*text*/) { OnCameraInGameEdit(); });
    }
}

void FormationEditMap::Refresh(const FormationItemInfo* itemInfo) {
    GetObject().SetActive(itemInfo != nullptr);
    myZoneInputParent->SetActive(itemInfo != nullptr);
    if (!itemInfo) return;

    UpdateMyZone(itemInfo->myZones);
    // Must precede Focus, which steers the camera to the icon placed here.
    UpdateCameraInGamePos(itemInfo->initCameraPos);
    Focus();
    InitMonsters(*itemInfo);
}

void FormationEditMap::UpdateMyZone(const Rect& rect) const {
    myZone->GetTransform().SetPosition({rect.x, 0, rect.y});
    myZone->SetSize(rect.Size());
    ShowWhole(*myZoneX, rect.x);
    ShowWhole(*myZoneY, rect.y);
    ShowWhole(*myZoneW, rect.width);
    ShowWhole(*myZoneH, rect.height);
}

void FormationEditMap::UpdateCameraInGamePos(Vec2 pos) const {
    cameraIcon->SetPosition({pos.x, 0, pos.y});
    ShowWhole(*cameraInGameX, pos.x);
    ShowWhole(*cameraInGameY, pos.y);
}

void FormationEditMap::OnMyZoneEdit() {
    const Rect zone{ReadWhole(*myZoneX), ReadWhole(*myZoneY), ReadWhole(*myZoneW), ReadWhole(*myZoneH)};
    FormationEditMain::Instance().OnEditMyZone(zone.x, zone.y, zone.width, zone.height);
    // Writes back what was understood, so unreadable text turns into the 0 that was stored.
    UpdateMyZone(zone);
}

void FormationEditMap::OnCameraInGameEdit() {
    const Vec2 point{ReadWhole(*cameraInGameX), ReadWhole(*cameraInGameY)};
    FormationEditMain::Instance().OnEditCameraInGame(point.x, point.y);
    UpdateCameraInGamePos(point);
}

void FormationEditMap::InitMonsters(const FormationItemInfo& itemInfo) {
    // The old models go first, and both lists are emptied with them so that neither refers to a
    // destroyed object. Every refresh therefore drops the selection.
    for (const Monster& monster : monsters) monster->GetObject().DestroyImmediate();
    monsters.clear();
    selectedMonsters.clear();
    for (const auto& entry : itemInfo.monsterPoses) {
        PlaceMonster(RoleTemplateManager::Instance().Require(entry->roleId), entry);
    }
    OnMonsterCountDirty();
}

void FormationEditMap::AddMonster(const RoleTemplateExt& role, Vec3 position) {
    const FormationEditMain& editor = FormationEditMain::Instance();
    // GetNewMonsPos dereferences the chosen layout, so this check has to come before it.
    if (!editor.selectedItemInfo) return;

    const std::shared_ptr<MonsterPos> entry = editor.GetNewMonsPos();
    *entry = {role.RoleId, {position.x, position.z}};
    PlaceMonster(role, entry);
    OnMonsterCountDirty();
}

void FormationEditMap::PlaceMonster(const RoleTemplateExt& role, const std::shared_ptr<MonsterPos>& entry) {
    const Ref<GameObject> model = AssetManager::Instance().LoadTemplateSync(role.ModelPath(), GetTransform());
    const Monster monster = model->AddComponent<FormationEditMapMonster>();
    monster->Init(role, {entry->pos.x, 0, entry->pos.y});
    // The model shares the layout's own entry instead of a copy; that is how its later moves reach
    // the data.
    monster->SetMonsterPosData(entry);
    monsters.push_back(monster);
}

void FormationEditMap::DeleteFirstSelected() {
    // Held by value because ClearOutline empties the list it comes from. The outlines are cleared
    // while the model still exists. With three selected, one press deletes the first and deselects
    // the other two.
    const Monster monster = selectedMonsters.front();
    FormationEditMain::Instance().OnClickDeleteMonster(monster->monsterPos);
    ClearOutline();
    std::erase(monsters, monster);
    monster->GetObject().DestroyImmediate();
    OnMonsterCountDirty();
}

void FormationEditMap::OnMonsterCountDirty() const {
    std::vector<Tally> tallies;
    for (const Monster& monster : monsters) {
        // Groups by role pointer in order of first appearance: models of roles A, B, A give A 2
        // and B 1. The reference is used at once, since a later emplace_back may move the tallies.
        const auto found = std::ranges::find(tallies, monster->role, &Tally::role);
        Tally& tally = found == tallies.end() ? tallies.emplace_back(Tally{monster->role}) : *found;
        ++tally.count;
    }

    double total = 0;
    std::string lines;
    for (const Tally& tally : tallies) {
        total += tally.Strength();
        lines += Format("{0} <color=\"red\">{1}</color>  <color=\"blue\">{2}</color>\n", tally.role->FullName(),
                        tally.count, static_cast<float>(tally.Strength()));
    }
    const std::string heading = Format("总数量:<color=\"red\">{0}</color> 总战力:<color=\"blue\">{1}</color>\n",
                                       monsters.size(), static_cast<float>(total));
    textBattleInfo->SetText(heading + lines);
}

void FormationEditMap::OnDrag(const Monster& monster, Vec3 move) {
    // Grabbing an unselected monster replaces the selection; grabbing a selected one keeps the
    // group, which then moves by the same step and holds its shape.
    if (std::ranges::count(selectedMonsters, monster) == 0) {
        ClearOutline();
        selectedMonsters.push_back(monster);
        UpdateOutline();
    }
    MoveAllSelectedMonster(move);
}

void FormationEditMap::MoveAllSelectedMonster(Vec3 move) const {
    for (const Monster& monster : selectedMonsters) {
        // Changes only the model; its own Update copies the position to the entry.
        monster->GetTransform().SetPosition(monster->GetTransform().Position() + move);
    }
}

void FormationEditMap::ClearOutline() {
    // Unmarks before clearing, as this list is the record of which models are outlined.
    for (const Monster& monster : selectedMonsters) monster->MarkOutline(false);
    selectedMonsters.clear();
}

void FormationEditMap::UpdateOutline() const {
    for (const Monster& monster : selectedMonsters) monster->MarkOutline(true);
}

void FormationEditMap::UpdateInputMove() {
    if (!FormationEditMain::Instance().IsTyping()) {
        ObeyCameraKeys();
        ObeyEditKeys();
    }
    PanAndZoomByMouse();
    UpdateFrameSelect();
}

void FormationEditMap::ObeyCameraKeys() {
    const Vec2 direction{Input::GetAxis(InputAxis::Horizontal), Input::GetAxis(InputAxis::Vertical)};
    // Scaled by the frame time, so the speeds are per second whatever the frame rate.
    MoveCamera(direction * KEY_PAN_SPEED * Time::Delta());
    if (Input::GetKey(Key::Q)) Zoom(KEY_ZOOM_SPEED * Time::Delta());
    if (Input::GetKey(Key::E)) Zoom(-KEY_ZOOM_SPEED * Time::Delta());
    if (Input::GetKey(Key::R)) Focus();
}

void FormationEditMap::ObeyEditKeys() {
    if (Input::GetKeyDown(Key::X) && !selectedMonsters.empty()) DeleteFirstSelected();
    // Copies the role alone. It points to the template, not the model, so pasting still works
    // after the monster is deleted or another layout is opened.
    if (Input::GetKeyDown(Key::C) && !selectedMonsters.empty()) copiedMonsterTemplate = selectedMonsters.front()->role;
    if (Input::GetKeyDown(Key::V) && copiedMonsterTemplate) {
        const std::optional<Vec3> point = camera->ScreenPointToRay(Input::MousePosition()).HitGround();
        if (point) AddMonster(*copiedMonsterTemplate, *point);
    }
}

void FormationEditMap::PanAndZoomByMouse() {
    const Vec2 mouse = Input::MousePosition();
    // Taking the position on the press makes the first step zero; otherwise the view would jump
    // from where the last drag ended.
    if (Input::GetKeyDown(Key::MouseRight) || Input::GetKeyDown(Key::MouseMiddle)) lastMousePosition = mouse;
    if (Input::GetKey(Key::MouseRight) || Input::GetKey(Key::MouseMiddle)) {
        // The camera moves against the mouse, so the ground follows it: at ratio 0.02, 50 pixels
        // to the right move the camera 1 unit to the left.
        MoveCamera((lastMousePosition - mouse) * screenMoveRatio);
        lastMousePosition = mouse;
    }

    // Over a list, the wheel scrolls that.
    const float wheel = Input::GetAxis(InputAxis::MouseScrollWheel);
    if (wheel == 0 || !EventSystem::Instance().RaycastAll(mouse).empty()) return;
    Zoom(wheel * WHEEL_ZOOM_STEP);
    // The new size changes how much ground a pixel covers, so panning needs a new ratio.
    UpdateMoveRatio();
}

void FormationEditMap::UpdateFrameSelect() {
    const std::optional<RaycastHit> hit = Raycast(camera->ScreenPointToRay(Input::MousePosition()));
    // The nearest hit must be the ground itself. A press on a monster hits its collider instead
    // and starts a drag, not a frame.
    const bool isOnGround = hit && &hit->collider->GetTransform() == mapTransform.Get();
    if (Input::GetKeyDown(Key::MouseLeft) && isOnGround && !Utils::IsPointerOverUIObject()) {
        isFrameSelected = true;
        frameStartPosition = {hit->point.x, 0, hit->point.z};
        LOG.InfoFormat("点到了地图 point:({0:F2}, {1:F2}, {2:F2})", hit->point.x, hit->point.y, hit->point.z);
    }

    // Ends the frame on release but leaves the selection it made.
    if (!Input::GetKey(Key::MouseLeft)) isFrameSelected = false;
    frameSelect->GetObject().SetActive(isFrameSelected);
    if (isFrameSelected && hit) SelectWithinFrame({hit->point.x, 0, hit->point.z});
}

void FormationEditMap::SelectWithinFrame(Vec3 corner) {
    // Corners (0, 0) and (4, 6) give center (2, 3) and size (4, 6). A monster at (3, 5) is off by
    // (1, 2), within (2, 3), and is selected; one at (4, 3) lies on the edge and is not. A plain
    // click makes a frame of size zero, which selects nothing and so clears the selection.
    const Vec3 center = (frameStartPosition + corner) / 2.0f;
    const Vec2 size{std::abs(corner.x - frameStartPosition.x), std::abs(corner.z - frameStartPosition.z)};
    frameSelect->GetTransform().SetPosition(center);
    frameSelect->SetSize(size);

    // The selection is rebuilt each frame, so monsters drop out again when the frame shrinks.
    ClearOutline();
    for (const Monster& monster : monsters) {
        const Vec2 offset = monster->monsterPos->pos - Vec2(center.x, center.z);
        if (std::abs(offset.x) < size.x / 2 && std::abs(offset.y) < size.y / 2) selectedMonsters.push_back(monster);
    }
    UpdateOutline();
}

void FormationEditMap::Focus() {
    camera->fieldOfView = static_cast<float>(ConstantTemplateManager::Template().BattleCameraFOV);
    UpdateMoveRatio();
    // Only x and z are used, so the camera keeps its height.
    const Vec3 way = cameraIcon->Position() - camera->GetTransform().Position();
    MoveCamera({way.x, way.z});
}

void FormationEditMap::MoveCamera(Vec2 step) const {
    camera->GetTransform().SetPosition(camera->GetTransform().Position() + Vec3(step.x, 0, step.y));
}

void FormationEditMap::Zoom(float change) const {
    // The floor keeps the view from shrinking to nothing or flipping: 1.2 changed by -0.5 stops at
    // 1.
    camera->orthographicSize = std::max(camera->orthographicSize + change, SMALLEST_VIEW);
}

void FormationEditMap::UpdateMoveRatio() {
    // The orthographic size is half the view's height, so size 10 on a screen 1000 pixels high
    // gives 0.02 units per pixel.
    screenMoveRatio = 2 * camera->orthographicSize / static_cast<float>(VirtualScreen::Size().y);
}

}  // namespace hx
