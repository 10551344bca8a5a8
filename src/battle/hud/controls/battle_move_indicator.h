#pragma once

#include "battle/flow/commands/battle_controls.h"
#include "engine/core/math.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {

class RectTransform;

/// The floating joystick that steers the hero: its pad goes to where the finger lands. While it rests, the keyboard
/// steers in its place.
class BattleMoveIndicator final : public Behaviour,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IDragHandler,
                                  public MoveControl {
public:
    /// The knob's furthest travel.
    static constexpr float dragRadius = 175;

    /// Empty while there is no joystick.
    static Ref<BattleMoveIndicator> Instance();

    void Describe(Fields& fields) override;

    bool HasInputDir(Vec3& dir) const override;

    /// The world of the fight whose hero it steers. The aiming controller hands it in.
    /// Links the joystick into the world's controls, for its input system.
    void SetWorld(World& world);

    void OnPointerDown(const PointerEventData& event) override { OnTouchBegin(event); }
    void OnBeginDrag(const PointerEventData& event) override { OnTouchBegin(event); }
    void OnDrag(const PointerEventData& event) override { OnTouchMove(event); }
    void OnPointerUp(const PointerEventData& event) override { OnTouchEnd(event); }
    void OnEndDrag(const PointerEventData& event) override { OnTouchEnd(event); }

    bool isTouching = false;

private:
    void Awake() override;
    void Update() override;

    void OnTouchBegin(const PointerEventData& event);
    void OnTouchMove(const PointerEventData& event);
    void OnTouchEnd(const PointerEventData& event);
    void FollowFinger();
    void FollowKeys();

    /// The pad, and the knob on it.
    Ref<RectTransform> moveBG;
    Ref<RectTransform> moveIndicator;

    WorldRef _world;
    Vec2 beginDragPos{0};
    Vec2 inputPos{0};
    Vec2 inputDir{0};
    Vec2 originPosition{0};
    int _finger = 0;
    bool _isSteeredByKeys = false;
};

}  // namespace hx
