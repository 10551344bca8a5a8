#pragma once

#include <optional>
#include <vector>

#include "engine/ecs/entity.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {

class BattleIndicator;

/// The touch surface behind the HUD's controls. A touch on a friend selects it, and a double tap all around it; a drag
/// then orders them to where it ends. On bare ground a touch drags the camera, and a pinch or the wheel zooms.
class BattleIndicatorCommander final : public Behaviour,
                                       public IPointerDownHandler,
                                       public IPointerUpHandler,
                                       public IDragHandler {
public:
    /// A unit is picked within this many of its radii.
    static constexpr float SELECT_RADIUS_SCALE = 1.8f;
    /// The reach of a double tap, and the most units that it takes.
    static constexpr float SelectRange = 3;
    static constexpr float SelectRangeSQ = SelectRange * SelectRange;
    static constexpr size_t MAX_SELECTED = 10;

    static Ref<BattleIndicatorCommander> Instance() { return _instance; }

    /// Throws when the camera does not look at the ground there.
    static Vec3 GetTouchPosOnY0(Vec2 screenPosition);
    void OnClickFocusPlayer() const;
    /// Moves the camera along its line of view, towards the ground for a positive `scaleHeight`, within its limits.
    static void ZoomCamera(float scaleHeight, float speed, float deltaTime);

    bool isSelectNoneEntity() const { return selectedFriendEntities.empty(); }
    bool isSelectSingleEntity() const { return selectedFriendEntities.size() == 1; }
    bool isSelectMultiEntities() const { return selectedFriendEntities.size() > 1; }

    void OnPointerDown(const PointerEventData& event) override { OnTouchBegan(event.position); }
    void OnDrag(const PointerEventData& event) override { OnTouchMove(event.position); }
    void OnPointerUp(const PointerEventData& event) override { OnTouchEnd(event.position); }

    /// The world of the fight whose units it orders. The aiming controller hands it in.
    void SetWorld(World& world) { _world = WorldRef(world); }

    Ref<BattleIndicator> battleIndicator;

private:
    void Awake() override { _instance = this; }
    void Update() override;

    void OnTouchBegan(Vec2 position);
    void OnTouchMove(Vec2 position);
    void OnTouchEnd(Vec2 position);
    void BeginSingleTap(Vec3 ground);
    void BeginDoubleTap(Vec3 ground);
    void BeginCameraDrag(Vec3 ground);
    bool IsOrderGiven() const;
    void ReleaseCommand(Vec2 position, bool isOrder);
    void UpdateZoom();

    void Select(Entity unit);
    void ShowSelectionCircle(Entity owner, Entity unit) const;
    void DropGoneUnits();
    void UpdateSelectedOffset() const;
    void UpdateSelectFriendEffect() const;
    void ReleaseSelectedFriendEntity();

    static inline Ref<BattleIndicatorCommander> _instance;

    WorldRef _world;
    std::vector<Entity> selectedFriendEntities;
    /// These three lie on the ground.
    Vec3 touchStartPos{0};
    Vec3 touchedFriendPosition{0};
    Vec3 touchStartCameraPos{0};
    bool isTouchOnFriend = false;
    bool isDoubleClick = false;
    bool isTouchMoved = false;
    bool isTouchMoveCamera = false;
    /// The party follows a command, and does not fight, until it is released.
    bool _holdsCommand = false;
    std::optional<double> lastTouchTime;
    Vec2 lastTouchPos{0};
};

}  // namespace hx
