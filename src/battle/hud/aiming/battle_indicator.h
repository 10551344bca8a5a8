#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/flow/commands/battle_controls.h"
#include "battle/flow/commands/input_system.h"
#include "engine/animation/tween.h"
#include "engine/assets/asset.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/world_ref.h"
#include "engine/scene/behaviour.h"

namespace hx {

class BattleIndicatorCommander;
class BattleIndicatorItem;
class BattleIndicatorItemMove;
class BattleIndicatorItemRange;
class BattleMain;
class BattleSkillIcon;
class Prefab;
class RectTransform;

/// Lets the player aim the hero's skills, and keeps the markers that aims and orders draw on the ground.
///
/// A drag from a skill's icon moves the skill's shape over the ground. Letting go casts it, except over the cancel
/// area.
class BattleIndicator final : public Behaviour, public MoveTargetMarks {
public:
    /// World units for each screen pixel of a drag.
    static constexpr float DragPosScale = 0.05f;

    /// Empty outside a fight.
    static Ref<BattleIndicator> Instance();

    void Describe(Fields& fields) override;

    /// The world of the fight that these controls steer, which the HUD's setup hands in. The commander and the joystick
    /// below take it too.
    void SetWorld(World& world);
    World& GetWorld() const { return *_world; }

    /// Rebuilds the icons and the attack aim from the unit's skills. An aim in progress is cancelled.
    void RefreshAll(Entity entity);

    /// Throws for a skill that no shape can show.
    const IndicatorInfo& GetIndicatorInfo(int skillUniqueId);

    // The aim of a skill. Positions are screen pixels.
    void OnBeginDragSkillIcon(const BattleSkillIcon& iconItem, Vec2 inputPosition);
    void RefreshPlayerItemPosition(Vec2 inputPosition);
    /// Without an icon, or during its cool-down, nothing is cast.
    void OnEndDrag(const Ref<BattleSkillIcon>& iconItem);
    void ForceEndDrag();
    /// The border counts as outside.
    bool IsInCancelRange(Vec2 position) const;

    // The aim of the basic attack.
    /// `diff` is the drag in pixels, laid on the ground.
    void RefreshAttackItemPosition(Vec3 diff);
    void ShowAttackRange();
    void HideAttackItems();
    /// Shows the attack button while a friend stands idle.
    void UpdateAttack();
    /// Makes the idle friends look around afresh.
    void OnClickAttack();

    // The markers of move orders.
    /// The unit's move marker, made at the first request.
    Ref<BattleIndicatorItemMove> GetItem(Entity entity);
    void ShowMoveTarget(Entity unit, Vec3 selectedPos, float selectScale, Vec3 targetPos) override;
    void HideAllMoveItems();
    /// A ring that spreads to the radius and goes.
    void ShowRangeSelect(Vec3 position, float radius);
    void OnBeginDragFriendEntity(Entity entity);

    Ref<BattleMain> main;
    Ref<BattleIndicatorCommander> commanderIndicator;
    /// Holds the skill icons.
    Ref<Transform> listParent;
    Ref<GameObject> attackButton;
    /// The shape of the skill that is being aimed, if any.
    Ref<BattleIndicatorItem> currentItem;
    Entity selectedEntity;

private:
    void Awake() override;
    void OnDestroy() override;

    /// Refreshes the icons when the hero arrives or learns a skill. Once both awake and given the fight.
    void SubscribeToBattle();

    void RefreshSkillIcons(Entity entity);
    void RefreshAttackInfo(Entity entity);
    Ref<BattleIndicatorItem> GetItem(const IndicatorInfo& info);
    void ShowAttackRing(Entity hero);
    /// Measures the cancel area once: the HUD does not move it.
    void UpdateCancelArea();

    /// A hidden object in the scene, which goes with this controller.
    GameObject& MakeGroundObject(const Prefab& prefab);

    Ref<RectTransform> cancelArea;
    AssetPtr<Prefab> skillItem;
    /// In the order of SkillIndicatorType.
    std::vector<AssetPtr<Prefab>> templateIndicators;
    AssetPtr<Prefab> templateIndicatorRange;
    AssetPtr<Prefab> templateIndicatorMove;
    AssetPtr<Prefab> templateIndicatorRangeSelect;

    std::array<Ref<BattleIndicatorItem>, static_cast<size_t>(SkillIndicatorType::END)> indicatorItems;
    /// By the skill's unique id.
    std::map<int, IndicatorInfo> infos;
    Ref<BattleIndicatorItemRange> rangeItem;
    Ref<BattleIndicatorItem> attackItem;
    Ref<BattleIndicatorItemRange> attackRangeItem;
    Ref<GameObject> rangeSelectItem;
    std::map<Entity, Ref<BattleIndicatorItemMove>> moveItems;
    std::vector<Ref<GameObject>> _groundObjects;

    WorldRef _world;
    Rect cancelAreaBoundingBox;
    Vec2 beginDragPos{0};
    bool isWantRelease = false;
    Tween showRangeSelectTween;
};

}  // namespace hx
