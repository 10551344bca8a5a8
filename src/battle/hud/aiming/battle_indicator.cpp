/*
 * Turns drags on the HUD into aims that are drawn on the ground and handed to InputSystem. A skill
 * drag picks a shape as currentItem, each move places that shape and passes the aim on, and the
 * end of the drag releases it with the isWantRelease flag that the last move left. The basic
 * attack has its own item and ring, so drawing it leaves currentItem alone. Aiming needs both
 * Awake, which makes the ground objects, and SetWorld, which gives the fight; they may come in
 * either order.
 */
#include "battle/hud/aiming/battle_indicator.h"

#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "app/events/battle_events.h"
#include "app/util/extension_transform.h"
#include "battle/data/actor_spawn_event.h"
#include "battle/data/attributes/attribute_component.h"
#include "battle/data/battle_stage.h"
#include "battle/data/records/battle_phase.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/skills/ability_manager_component.h"
#include "battle/data/records/spawn_request.h"
#include "battle/data/records/unit.h"
#include "battle/hud/aiming/battle_indicator_item.h"
#include "battle/hud/aiming/battle_skill_icon.h"
#include "battle/hud/aiming/indicator_info.h"
#include "battle/hud/battle_main.h"
#include "battle/hud/battle_stage_hud.h"
#include "battle/hud/controls/battle_attack_indicator.h"
#include "battle/hud/controls/battle_indicator_commander.h"
#include "battle/hud/controls/battle_indicator_item_move.h"
#include "battle/hud/controls/battle_move_indicator.h"
#include "battle/hud/party.h"
#include "battle/hud/widgets/battle_power_bar.h"
#include "config/battle/skill_template.h"
#include "engine/assets/prefab.h"
#include "engine/core/fields.h"
#include "engine/ecs/local_transform.h"
#include "engine/ecs/world.h"
#include "engine/navigation/agent.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace hx {

namespace {

const ILog& LOG = LogManager::GetLogger<BattleIndicator>();

constexpr float RANGE_SELECT_SECONDS = 0.2f;
/// How long a friend stands before it counts as idle.
constexpr float IDLE_SECONDS = 0.1f;

/// Where a finger that has not moved aims: the way the hero walks, or else at its target.
Vec3 DefaultAimOffset(const World& world, Entity hero) {
    // Either direction is at most one unit long, so an unmoved finger aims just beside the hero
    // and not at the target's own spot. With neither a walk nor a target the offset is zero, and
    // BattleIndicatorItem::SetPosition then picks the direction.
    const auto* body = world.TryGet<AgentBody>(hero);
    if (body && !body->isStopped) return Normalize(body->velocity);
    const auto* target = world.TryGet<LocalTransform>(world.Get<CombatComponent>(hero).targetEntity);
    return target ? Normalize(target->position - party::PositionOf(world, hero)) : VEC_ZERO;
}

// Measured from the unit's centre, hence the radius: a range of 2 and a radius of 0.5 reach 2.5. A
// unit without a shape adds nothing, but it must have a CombatComponent.
float AttackReach(const World& world, Entity unit) {
    const auto* shape = world.TryGet<AgentShape>(unit);
    return world.Get<CombatComponent>(unit).AttackRange() + (shape ? shape->radius : 0);
}

/// Null unless the unit is in the Idle state.
UnitBrain* IdleBrainOf(const World& world, Entity unit) {
    auto* brain = world.TryGet<UnitBrain>(unit);
    return brain && brain->State() == UnitBrainState::Idle ? brain : nullptr;
}

// The wait keeps the attack button from flickering when a unit only passes through Idle. A unit
// that still has its SpawnComponent does not count, however long it has stood.
bool StandsIdle(const World& world, Entity unit) {
    const UnitBrain* brain = IdleBrainOf(world, unit);
    return brain && brain->stateTime > IDLE_SECONDS && !world.Has<SpawnComponent>(unit);
}

}  // namespace

REGISTER_COMPONENT(BattleIndicator);

void BattleIndicator::Describe(Fields& fields) {
    fields("commanderIndicator", commanderIndicator)("cancelArea", cancelArea)("attackButton", attackButton);
    fields("skillItem", skillItem)("listParent", listParent)("templateIndicators", templateIndicators);
    fields("templateIndicatorRange", templateIndicatorRange)("templateIndicatorMove", templateIndicatorMove);
    fields("templateIndicatorRangeSelect", templateIndicatorRangeSelect);
    fields.Action("OnClickAttack", this, &BattleIndicator::OnClickAttack);
}

void BattleIndicator::Awake() {
    // SetWorld takes a filled rangeItem as the sign that Awake has run, so whichever of the two
    // comes second does the subscribing.
    rangeItem = MakeGroundObject(*templateIndicatorRange).GetComponent<BattleIndicatorItemRange>();
    attackItem = MakeGroundObject(*At(templateIndicators, 0)).GetComponent<BattleIndicatorItem>();
    attackRangeItem = MakeGroundObject(*templateIndicatorRange).GetComponent<BattleIndicatorItemRange>();
    rangeSelectItem = MakeGroundObject(*templateIndicatorRangeSelect);
    commanderIndicator->battleIndicator = this;
    attackButton->SetActive(false);
    cancelArea->GetObject().SetActive(false);
    UpdateCancelArea();
    if (_world) SubscribeToBattle();  // else it listens once it is given its fight
}

void BattleIndicator::SubscribeToBattle() {
    const Ref<BattleStage>& scene = _world->Held<BattleStageLink>().stage;
    if (!scene) return;
    // Generic because it serves three event types, which need only share the field `entity`.
    const auto refresh = [this](const auto& event) { RefreshAll(event.entity); };
    scene->Subscribe<ActorSpawnPlayerEvent>(this, refresh);
    scene->Subscribe<LearnNewSkillEvent>(this, refresh);
    scene->Subscribe<DebugEventAddSkill>(this, refresh);
}

void BattleIndicator::SetWorld(World& world) {
    _world = WorldRef(world);
    if (rangeItem) SubscribeToBattle();  // else it listens when it wakes
    world.Held<BattleControls>().moveTargetMarks = this;
    commanderIndicator->SetWorld(world);
    if (const auto joystick = GetComponentInChildren<BattleMoveIndicator>(true)) joystick->SetWorld(world);
    if (const auto button = GetComponentInChildren<BattleAttackIndicator>(true)) button->SetWorld(world);
}

void BattleIndicator::OnDestroy() {
    // These objects are instantiated without a parent, so destroying the HUD object would not take
    // them along. One may already be gone, hence the test.
    for (const Ref<GameObject>& object : _groundObjects) {
        if (object) object->Destroy();
    }
}

// Records the object for OnDestroy, so ground objects should be made here and nowhere else. The
// reference is to the object and not to its slot in the vector, so it outlives a later growth of
// the vector.
GameObject& BattleIndicator::MakeGroundObject(const Prefab& prefab) {
    GameObject& object = *_groundObjects.emplace_back(prefab.Instantiate());
    object.SetActive(false);
    return object;
}

void BattleIndicator::RefreshAll(Entity entity) {
    RefreshSkillIcons(entity);
    RefreshAttackInfo(entity);
}

void BattleIndicator::RefreshSkillIcons(Entity entity) {
    Extension::DestroyChildren(*listParent);
    // Each icon keeps its own handle to the power bar, taken now, so `main` must be set before the
    // first refresh.
    const auto refuse = [bar = main->powerBar] { bar->OnSkillClickFail(); };
    for (const auto& ability : _world->Get<AbilityManagerComponent>(entity).abilities) {
        SkillTemplateExt& skill = SkillTemplateManager::Instance().Require(ability.skillUniqueId);
        // Only skills that the player casts by hand get an icon; other abilities in the list are
        // passed over.
        if (skill.SkillSpellType != SkillSpellType::Initiative || skill.SkillType != SkillType::Skill) continue;
        const auto icon = skillItem->Instantiate(listParent)->GetComponent<BattleSkillIcon>();
        icon->InitWithSkill(skill, this, refuse, {}, false);
    }
}

const IndicatorInfo& BattleIndicator::GetIndicatorInfo(int skillUniqueId) {
    if (const auto known = infos.find(skillUniqueId); known != infos.end()) return known->second;
    // Resolved into a local first: if this throws, the map gains no empty entry that a later call
    // would take for a known skill.
    const IndicatorInfo info = ResolveIndicatorInfo(SkillTemplateManager::Instance().Require(skillUniqueId).GetData());
    return infos[skillUniqueId] = info;
}

// Skills with the same shape share one object, made at first use. It still carries the size of the
// last skill, so Refresh must run before it is shown.
Ref<BattleIndicatorItem> BattleIndicator::GetItem(const IndicatorInfo& info) {
    const int shape = static_cast<int>(info.indicatorType);
    Ref<BattleIndicatorItem>& item = indicatorItems.at(shape);
    if (!item) item = MakeGroundObject(*At(templateIndicators, shape)).GetComponent<BattleIndicatorItem>();
    return item;
}

void BattleIndicator::OnBeginDragSkillIcon(const BattleSkillIcon& iconItem, Vec2 inputPosition) {
    const Entity hero = party::Hero(*_world);
    if (!hero) return;
    // Looked up before anything is shown, so a skill that throws here leaves the HUD as it was.
    const IndicatorInfo& info = GetIndicatorInfo(iconItem.templateData->SkillUniqueId);

    cancelArea->GetObject().SetActive(true);
    beginDragPos = inputPosition;
    LOG.InfoFormat("beginDragPos: {0}", inputPosition);
    rangeItem->Refresh(info);

    // A drag may begin while an earlier aim is still up, and its shape would otherwise stay on the
    // ground.
    if (currentItem) currentItem->GetObject().SetActive(false);
    currentItem = GetItem(info);
    const auto& attributes = _world->Get<AttributeComponent>(hero);
    currentItem->Refresh(info, attributes.GetFloatValue(AttributeType::SkillRadiusIncreased));
    currentItem->GetObject().SetActive(true);

    // Places the shape at once, before the finger moves. The drag is zero here, so this uses the
    // default direction.
    RefreshPlayerItemPosition(inputPosition);
    main->powerBar->SetWantTriggerSkillPower(iconItem.templateData->NeedPower);
}

void BattleIndicator::RefreshPlayerItemPosition(Vec2 inputPosition) {
    const Entity hero = party::Hero(*_world);
    if (!currentItem || !hero) return;
    // Screen x becomes world x and screen y becomes world z: a drag of 100 pixels right and 40 up
    // gives the offset (5, 0, 2). The skill's own distance limit is applied later, in SetPosition.
    const Vec2 drag = (inputPosition - beginDragPos) * DragPosScale;
    const Vec3 offset = drag == Vec2(0) ? DefaultAimOffset(*_world, hero) : Vec3(drag.x, 0, drag.y);
    // Kept for OnEndDrag, which gets no position and so relies on the last one seen here.
    isWantRelease = !IsInCancelRange(inputPosition);

    // Comes before the aim is passed on; afterwards it would also wipe any marks shown in answer
    // to the new aim.
    HideAllMoveItems();
    currentItem->SetPosition(*_world, hero, party::PositionOf(*_world, hero) + offset, isWantRelease);
    rangeItem->UpdatePosition(*_world, hero, isWantRelease);
    // For a skill without a distance limit the ring still has the size of an earlier one, so it
    // must stay hidden.
    rangeItem->GetObject().SetActive(currentItem->info.requireTriggerDistance);
}

void BattleIndicator::OnEndDrag(const Ref<BattleSkillIcon>& iconItem) {
    // The null test comes first, since ForceEndDrag passes no icon in order to cancel.
    if (!iconItem || iconItem->IsCoolDown()) isWantRelease = false;
    // If the drag began without a hero there is no item, and nothing is released.
    if (currentItem) {
        InputSystem::ReleaseIndicator(*_world, isWantRelease);
        currentItem->GetObject().SetActive(false);
        currentItem = nullptr;
    }
    cancelArea->GetObject().SetActive(false);
    rangeItem->GetObject().SetActive(false);
    main->powerBar->HideWantSkillPower();
}

void BattleIndicator::ForceEndDrag() {
    if (currentItem) OnEndDrag(nullptr);
}

void BattleIndicator::UpdateCancelArea() { cancelAreaBoundingBox = cancelArea->ScreenRect(); }

// Compares screen pixels with the box measured in Awake. If x runs from 100 to 200, then 100 is
// outside and 101 is within the width.
bool BattleIndicator::IsInCancelRange(Vec2 position) const {
    const Vec2 min = cancelAreaBoundingBox.Min();
    const Vec2 max = cancelAreaBoundingBox.Max();
    return position.x > min.x && position.x < max.x && position.y > min.y && position.y < max.y;
}

// Replaces the whole info, so fields not named here return to their defaults. The distance is the
// reach at this moment, while drawing the aim reads the reach afresh.
void BattleIndicator::RefreshAttackInfo(Entity entity) {
    attackItem->info = {.indicatorType = SkillIndicatorType::Entity,
                        .filterType = CollisionFilterType::Enemy,
                        .requireTriggerDistance = true,
                        .triggerDistance = AttackReach(*_world, entity)};
}

void BattleIndicator::RefreshAttackItemPosition(Vec3 diff) {
    const Entity hero = party::Hero(*_world);
    if (!hero) return;
    // The reach limits how far the marker goes from the hero: a drag of 200 pixels asks for 10
    // units, but with a reach of 2.5 it stops at 2.5.
    attackItem->SetAttackPosition(*_world, hero, party::PositionOf(*_world, hero) + diff * DragPosScale,
                                  AttackReach(*_world, hero));
    attackItem->GetObject().SetActive(true);
    ShowAttackRing(hero);
}

// Shows the ring without a target marker, and releases with false so that no attack is asked for.
void BattleIndicator::ShowAttackRange() {
    const Entity hero = party::Hero(*_world);
    if (!hero) return;
    ShowAttackRing(hero);
    InputSystem::ReleaseIndicator(*_world, false);
}

void BattleIndicator::ShowAttackRing(Entity hero) {
    attackRangeItem->RefreshWithTriggerDistance(AttackReach(*_world, hero));
    // Always true, because the cancel area plays no part in the basic attack's aim.
    attackRangeItem->UpdatePosition(*_world, hero, true);
    attackRangeItem->GetObject().SetActive(true);
}

void BattleIndicator::HideAttackItems() {
    attackItem->GetObject().SetActive(false);
    attackRangeItem->GetObject().SetActive(false);
    InputSystem::ReleaseIndicator(*_world, false);
}

void BattleIndicator::UpdateAttack() {
    const bool isBattling = _world->Held<BattlePhase>().stateType == BattleStateType::Battling;
    // Outside the Battling state the button is hidden without looking at the party.
    attackButton->SetActive(isBattling && std::ranges::any_of(party::Living(*_world), [this](Entity unit) {
                                return StandsIdle(*_world, unit);
                            }));
}

// Takes each living unit in Idle, even one too fresh for StandsIdle to count, so a click can reach
// more units than those that brought up the button.
void BattleIndicator::OnClickAttack() {
    for (const Entity unit : party::Living(*_world)) {
        UnitBrain* brain = IdleBrainOf(*_world, unit);
        if (!brain) continue;
        // The step through Follow makes the unit leave Idle and enter it again, where setting Idle
        // alone would ask for the state it already has.
        brain->SetState(UnitBrainState::Follow);
        brain->SetState(UnitBrainState::Idle);
    }
}

Ref<BattleIndicatorItemMove> BattleIndicator::GetItem(Entity entity) {
    // The lookup itself adds an empty entry for a new unit, which is filled before returning.
    // HideAllMoveItems relies on this and does not test for null.
    Ref<BattleIndicatorItemMove>& item = moveItems[entity];
    if (!item) {
        GameObject& object = MakeGroundObject(*templateIndicatorMove);
        object.SetActive(true);  // it shows and hides its parts itself
        item = object.GetComponent<BattleIndicatorItemMove>();
    }
    return item;
}

void BattleIndicator::ShowMoveTarget(Entity unit, Vec3 selectedPos, float selectScale, Vec3 targetPos) {
    GetItem(unit)->SetTargetPos(selectedPos, selectScale, targetPos);
}

void BattleIndicator::HideAllMoveItems() {
    for (const auto& [unit, item] : moveItems) item->Hide();
}

void BattleIndicator::ShowRangeSelect(Vec3 position, float radius) {
    // Without this, an earlier ring's tween could finish during the new one and hide it too soon.
    showRangeSelectTween.Kill();
    Transform& ring = rangeSelectItem->GetTransform();
    ring.SetPosition(position);
    // Starts each ring at the same size. For a radius of 6 the scale then goes from 1 to 6 in 0.2
    // seconds.
    ring.SetLocalScale(VEC_ONE);
    rangeSelectItem->SetActive(true);
    showRangeSelectTween = tween::Scale(ring, radius, RANGE_SELECT_SECONDS).SetEase(Ease::OutCirc);
    showRangeSelectTween.OnComplete([item = rangeSelectItem] { item->SetActive(false); });
}

void BattleIndicator::OnBeginDragFriendEntity(Entity entity) {
    selectedEntity = entity;
    RefreshAttackInfo(entity);
}

}  // namespace hx
