#pragma once

#include "battle/flow/commands/battle_controls.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace hx {

class BattleIndicator;

/// The attack control. Held, it shows the hero's reach; dragged, it aims; let go, it leaves one attack command.
class BattleAttackIndicator final : public Behaviour,
                                    public IPointerDownHandler,
                                    public IPointerUpHandler,
                                    public IDragHandler,
                                    public AttackControl {
public:
    /// Empty while there is no button.
    static Ref<BattleAttackIndicator> Instance();

    /// Links the button into the world's controls, for its input system.
    void SetWorld(World& world) { world.Held<BattleControls>().attackButton = this; }

    void Describe(Fields& fields) override;

    bool GetAttackCommand(bool& needForceLockAttackTarget) override;

    void OnPointerDown(const PointerEventData& event) override { OnTouchBegin(event.position); }
    void OnBeginDrag(const PointerEventData& event) override { OnTouchBegin(event.position); }
    void OnDrag(const PointerEventData& event) override { OnTouchMove(event.position); }
    void OnPointerUp(const PointerEventData& /*event*/) override { OnTouchEnd(); }
    void OnEndDrag(const PointerEventData& /*event*/) override { OnTouchEnd(); }

private:
    void Update() override;

    void OnTouchBegin(Vec2 position);
    void OnTouchMove(Vec2 position);
    void OnTouchEnd();
    void SetTouchEffect(bool isHeld);

    Ref<BattleIndicator> battleIndicator;
    Ref<Transform> image;

    bool isTouching = false;
    bool isTouchMoved = false;
    bool forceLockAttackTarget = false;
    bool isTriggerAttackCommand = false;
    Vec2 beginTouchPos{0};
    Vec2 inputPos{0};
};

}  // namespace hx
