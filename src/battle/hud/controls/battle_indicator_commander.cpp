/*
 * Turns touches on the map into orders for units or moves of the camera. The press selects units
 * near it or, failing that, grabs the ground for a camera drag, and it stores its ground point and
 * flags. The release decides from these whether an order goes out through InputSystem, so they are
 * reset last. A second finger cancels the order and zooms instead. SetWorld has to come before the
 * first touch.
 */
#include "battle/hud/controls/battle_indicator_commander.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/data/ecs_helper.h"
#include "battle/data/records/render_data_component.h"
#include "battle/flow/commands/input_system.h"
#include "battle/hud/aiming/battle_indicator.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/hud/controls/battle_indicator_item_move.h"
#include "battle/hud/party.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_stage_camera.h"
#include "config/constant_template.h"
#include "engine/ecs/world.h"
#include "engine/input/input.h"
#include "engine/navigation/agent.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"
#include "tutorial/tutorial_manager.h"

namespace hx {

namespace {

constexpr double DOUBLE_TAP_SECONDS = 0.3;
constexpr float DOUBLE_TAP_PIXELS = 5;
/// A held unit that has walked further than this is ordered back, even by a finger that never moved.
constexpr float STRAY_DISTANCE = 1;
constexpr float MAX_GROUP_OFFSET = 1.5f;
constexpr float SELECTED_BRIGHTNESS = 1.2f;
constexpr float WHEEL_ZOOM_SPEED = 300;
constexpr float PINCH_ZOOM_SPEED = 3;
/// Leaves the formation's offsets as they are.
constexpr Quat NO_TURN{0, 0, 0, 0};

bool IsMapHeldByTutorial() {
    return TutorialManager::IsTutorialEnable() && TutorialManager::Instance().IsBlockDragMap();
}

/// The nearest living friend within reach of the point, or null.
Entity FriendAt(const World& world, Vec3 ground) {
    Entity nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Entity unit : party::Living(world)) {
        const auto* shape = world.TryGet<AgentShape>(unit);
        // A missing shape or a radius below 1 counts as 1, so such a unit is hit within 1.8 and
        // one of radius 2 within 3.6. Height is left out. Where reaches overlap, the nearest unit
        // wins, and the earlier one on a tie.
        const float reach = std::fmax(shape ? shape->radius : 0, 1.f) * BattleIndicatorCommander::SELECT_RADIUS_SCALE;
        const Vec3 way = party::PositionOf(world, unit) - ground;
        const float distance = Length(Vec2(way.x, way.z));
        if (distance >= reach || distance >= nearestDistance) continue;
        nearest = unit;
        nearestDistance = distance;
    }
    return nearest;
}

void SetBrightness(const World& world, const std::vector<Entity>& units, float brightness) {
    for (const Entity unit : units) {
        const Ref<Renderer> renderer = world.Attached<Renderer>(unit);
        if (renderer) renderer->Overrides().SetFloat(ShaderProperty::MainColorIntensity, brightness);
    }
}

}  // namespace

REGISTER_COMPONENT(BattleIndicatorCommander);

Vec3 BattleIndicatorCommander::GetTouchPosOnY0(Vec2 screenPosition) {
    const std::optional<Vec3> ground = Camera::Main()->ScreenPointToRay(screenPosition).HitGround();
    if (!ground) throw Error("没有打到Y=0的平面");
    return *ground;
}

void BattleIndicatorCommander::OnTouchBegan(Vec2 position) {
    // A second finger belongs to the pinch in UpdateZoom and must not start a selection.
    if (Input::TouchCount() > 1) return;
    DropGoneUnits();
    const bool isSoonAfter = lastTouchTime && Time::RealNow() < *lastTouchTime + DOUBLE_TAP_SECONDS;
    if (isSoonAfter && Distance(position, lastTouchPos) < DOUBLE_TAP_PIXELS) {
        BeginDoubleTap(GetTouchPosOnY0(position));
    } else {
        BeginSingleTap(GetTouchPosOnY0(position));
    }
    // Stored after the comparison, which needs the touch before. A third quick tap thus pairs with
    // the second and is a double tap too.
    lastTouchPos = position;
    lastTouchTime = Time::RealNow();
}

void BattleIndicatorCommander::BeginSingleTap(Vec3 ground) {
    const Entity touched = FriendAt(*_world, ground);
    if (touched) {
        Select(touched);
    } else {
        ReleaseSelectedFriendEntity();
    }
    touchStartPos = ground;
    UpdateSelectedOffset();
    InputSystem::SetMoveAttackStartPosition(*_world, ground);

    if (touched) {
        isTouchOnFriend = true;
        touchedFriendPosition = party::PositionOf(*_world, touched);
        ShowSelectionCircle(selectedFriendEntities.front(), touched);
    } else {
        BeginCameraDrag(ground);
    }
    // A single unit, or an empty selection on bare ground, gets a command at once, which the
    // release must end. A group is sent none until its release counts as an order.
    if (isSelectMultiEntities()) return;
    InputSystem::SetCommand(*_world, selectedFriendEntities, ground, NO_TURN);
    _holdsCommand = true;
}

void BattleIndicatorCommander::Select(Entity unit) {
    const bool isInGroup = std::ranges::find(selectedFriendEntities, unit) != selectedFriendEntities.end();
    if (isSelectSingleEntity() || isInGroup) return;
    ReleaseSelectedFriendEntity();
    selectedFriendEntities.push_back(unit);
    UpdateSelectFriendEffect();
}

void BattleIndicatorCommander::BeginDoubleTap(Vec3 ground) {
    isDoubleClick = true;
    ReleaseSelectedFriendEntity();
    battleIndicator->ShowRangeSelect(ground, SelectRange);
    for (const Entity unit : party::Living(*_world)) {
        // Places go in the order of party::Living and not by distance: with 12 units in reach, the
        // last 2 are left out.
        if (selectedFriendEntities.size() == MAX_SELECTED) break;
        if (DistanceSquared(party::PositionOf(*_world, unit), ground) >= SelectRangeSQ) continue;
        selectedFriendEntities.push_back(unit);
        ShowSelectionCircle(unit, unit);
    }
    if (isSelectNoneEntity()) return BeginCameraDrag(ground);

    isTouchOnFriend = true;
    touchStartPos = ground;
    touchedFriendPosition = party::PositionOf(*_world, selectedFriendEntities.front());
    UpdateSelectedOffset();
    UpdateSelectFriendEffect();
    InputSystem::PrepareMoveMultiTarget(*_world);
}

void BattleIndicatorCommander::BeginCameraDrag(Vec3 ground) {
    if (IsMapHeldByTutorial()) return;
    isTouchMoveCamera = true;
    touchStartCameraPos = ground;
}

void BattleIndicatorCommander::OnTouchMove(Vec2 position) {
    if (Input::TouchCount() > 1) return;
    isTouchMoved = true;
    if (!isTouchMoveCamera) return;
    Transform& camera = Camera::Main()->GetTransform();
    // Keeps the grabbed ground under the finger. With the camera at x 10, ground grabbed at x 4
    // and the finger now over x 6, the camera goes to 8, which brings 4 back under the finger. The
    // grabbed point therefore stays fixed for the whole drag.
    const Vec3 wanted = camera.Position() - (GetTouchPosOnY0(position) - touchStartCameraPos);
    camera.SetPosition(BattleStageCamera::Of(*_world)->CameraRig()->BoundPosition(wanted));
}

void BattleIndicatorCommander::OnTouchEnd(Vec2 position) {
    DropGoneUnits();
    ReleaseCommand(position, IsOrderGiven());
    // A group outlives its double tap and a drag that began on a friend, so the next drag can
    // order it again. A still single tap on a member breaks it up.
    const bool keepsGroup = isTouchOnFriend && isSelectMultiEntities() && (isTouchMoved || isDoubleClick);
    if (!keepsGroup) ReleaseSelectedFriendEntity();
    battleIndicator->HideAllMoveItems();
    isTouchOnFriend = isTouchMoveCamera = isDoubleClick = isTouchMoved = false;
}

bool BattleIndicatorCommander::IsOrderGiven() const {
    if (!isTouchOnFriend || isSelectNoneEntity()) return false;
    if (isTouchMoved) return true;
    // With a still finger, a lone unit now 1.5 from where it stood at the touch is ordered and one
    // at 0.5 is not. A still finger never orders a group.
    return isSelectSingleEntity() &&
           Distance(party::PositionOf(*_world, selectedFriendEntities.front()), touchedFriendPosition) > STRAY_DISTANCE;
}

void BattleIndicatorCommander::ReleaseCommand(Vec2 position, bool isOrder) {
    // A held command has to end even without an order, and a group's order goes out although no
    // command was held. The ground point, whose lookup can throw, is worked out just for these
    // cases.
    if (isOrder || _holdsCommand) InputSystem::ReleaseMoveAttackIndicator(*_world, GetTouchPosOnY0(position), isOrder);
    _holdsCommand = false;
}

// The circle is the item of `owner`, but takes its place and size from `unit`. A unit without
// render data gets none.
void BattleIndicatorCommander::ShowSelectionCircle(Entity owner, Entity unit) const {
    const auto* body = _world->TryGet<RenderDataComponent>(unit);
    if (!body) return;
    const Vec3 feet = party::PositionOf(*_world, unit) - VEC_FORWARD * body->orderOffset;
    battleIndicator->GetItem(owner)->SetMovePrepare(feet, body->scaleInWorld);
}

void BattleIndicatorCommander::DropGoneUnits() {
    std::erase_if(selectedFriendEntities, [this](Entity unit) { return !_world->Exists(unit); });
}

void BattleIndicatorCommander::UpdateSelectedOffset() const {
    std::vector<Vec3> selectedFriendOffsets;
    for (const Entity unit : selectedFriendEntities) {
        const Vec3 offset = party::PositionOf(*_world, unit) - touchStartPos;
        // The offsets follow the order of the selected units, as both lists are handed over
        // together. A unit 4 from the touch keeps its direction but only 1.5 of the distance; one
        // at 1 keeps it all.
        selectedFriendOffsets.push_back(Normalize(offset) * std::min(Length(offset), MAX_GROUP_OFFSET));
    }
    InputSystem::UpdateMoveAttackOffset(*_world, selectedFriendEntities, selectedFriendOffsets);
}

void BattleIndicatorCommander::UpdateSelectFriendEffect() const {
    SetBrightness(*_world, selectedFriendEntities, SELECTED_BRIGHTNESS);
}

void BattleIndicatorCommander::ReleaseSelectedFriendEntity() {
    SetBrightness(*_world, selectedFriendEntities, 1);
    selectedFriendEntities.clear();
}

void BattleIndicatorCommander::Update() {
    const float wheel = Input::GetAxis(InputAxis::MouseScrollWheel);
    if (wheel != 0 && !TutorialManager::Instance().IsBlockDragMap()) ZoomCamera(wheel, WHEEL_ZOOM_SPEED, Time::Delta());
    if (Input::GetKey(Key::F1)) OnClickFocusPlayer();
    UpdateZoom();
}

void BattleIndicatorCommander::UpdateZoom() {
    if (Input::TouchCount() != 2 || IsMapHeldByTutorial()) return;
    const Touch& first = Input::GetTouch(0);
    const Touch& second = Input::GetTouch(1);
    // The first finger turned out to begin a pinch, so its command ends without an order. Clearing
    // the flags below keeps the later lift from giving one.
    if (isTouchOnFriend) {
        ReleaseCommand(second.position, false);
        ReleaseSelectedFriendEntity();
    }
    isTouchOnFriend = isTouchMoveCamera = false;

    const float lastGap = Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    ZoomCamera(Distance(first.position, second.position) - lastGap, PINCH_ZOOM_SPEED, Time::Delta());
}

void BattleIndicatorCommander::ZoomCamera(float scaleHeight, float speed, float deltaTime) {
    const float step = scaleHeight * speed * deltaTime;
    if (step == 0) return;
    const ConstantTemplate& constants = ConstantTemplateManager::Template();
    Transform& camera = Camera::Main()->GetTransform();
    const float height = camera.Position().y;
    // A positive step lowers the camera, and either way the rise is cut to what the limit leaves.
    // At height 20 with a minimum of 15, a step of 8 gives a rise of -5. With forward.y at -0.8
    // the camera then moves 4 along its view and sinks by 3.2, so the limit is not overshot.
    const float rise = step < 0 ? std::min(-step, static_cast<float>(constants.BattleCameraHeightMax) - height)
                                : -std::min(step, height - static_cast<float>(constants.BattleCameraHeightMin));
    const Vec3 forward = camera.Forward();
    camera.SetPosition(camera.Position() + forward * (rise * forward.y));
}

void BattleIndicatorCommander::OnClickFocusPlayer() const {
    const Entity hero = party::Hero(*_world);
    if (!hero) return;
    Transform& camera = Camera::Main()->GetTransform();
    const float height = camera.Position().y;
    const Vec3 back = ECSHelper::GetCameraOffsetNormalized();
    const Vec3 focus = party::PositionOf(*_world, hero);
    // Steps back from the hero along the camera's usual offset, stretched to the present height,
    // so the zoom is kept. At height 20 with `back` at y 0.8 and z -0.6, the camera stands 15
    // below the hero's z.
    camera.SetPosition({focus.x, height, focus.z + back.z * height / back.y});
}

}  // namespace hx
