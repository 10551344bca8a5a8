/*
 * Builds the party's figures from the current lineup and moves them as one row. Figures load one
 * at a time, so a clearing can come in the middle of a build; the generation number tells the
 * older build to stop. The lists of transforms and animators grow together, and a figure's index
 * sets both its place in the row and its drawing order.
 */
#include "player/day_map/event_stage_walk_people.h"

#include <algorithm>

#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "battle/base/animation_name.h"
#include "config/battle/role_template.h"
#include "config/collection/equip_template.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "player/me.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<EventStageWalkPeople>();

constexpr int PLAIN_HERO = 100000;
constexpr int SPEAR_HERO = 400001;
constexpr int BOW_HERO = 400002;
constexpr int HAMMER_HERO = 400004;
constexpr int MASTER_HERO = 400005;
constexpr int ROLES_PER_GROUP = 1000;
constexpr float SPACING = 2;
constexpr float SCALE_PER_RADIUS = 0.75f;
constexpr int HERO_ORDER = 59;

/// In walking order. Empty, with an error logged, when the lineup names a card that is gone.
std::vector<int> PartyRoles() {
    const std::vector<LineupCardPtr>& lineup = Me::Instance().GetCurrentLineup(0)->cards->Items();
    std::vector<int> roles{PLAIN_HERO};
    // Entry 0 is the hero, who is not among the partners' cards and already stands in the list.
    for (size_t i = 1; i < lineup.size(); ++i) {
        const CardPtr card = FindById(*Me::Instance().GetCards(), lineup[i]->id);
        if (!card) {
            LOG.Error("[EventStage]EventStage初始化失败，没找到对应卡牌");
            return {};
        }
        roles.push_back(card->configId);
    }
    std::ranges::stable_sort(roles, {}, EventStageWalkPeople::GetGroupId);
    // The weapon's role goes in after the sorting, because 400001 would count as group 300 and
    // send the hero to the back.
    roles.front() = EventStageWalkPeople::GetHeroId();
    return roles;
}

}  // namespace

REGISTER_COMPONENT(EventStageWalkPeople);

int EventStageWalkPeople::GetHeroId() {
    const int weaponId = Me::Instance().Player->weapon->Value()->configId;
    switch (static_cast<WeaponType>(EquipTemplateManager::Instance().Require(weaponId).SubType)) {
        case WeaponType::Hammer: return HAMMER_HERO;
        case WeaponType::Spear: return SPEAR_HERO;
        case WeaponType::Master: return MASTER_HERO;
        case WeaponType::Bow: return BOW_HERO;
        default: return PLAIN_HERO;
    }
}

int EventStageWalkPeople::GetGroupId(int configId) {
    // Whole thousands count from the plain hero's: 203005 gives 203 - 100 = 103. Within the hero's
    // own thousand the remainder ranks instead, so 100007 gives 7.
    const int group = configId / ROLES_PER_GROUP - PLAIN_HERO / ROLES_PER_GROUP;
    return group == 0 ? configId - PLAIN_HERO : group;
}

Task<> EventStageWalkPeople::Init() {
    // Measured once here; placing and running use these values even if the camera moves later.
    viewportOriPos = Camera::Main()->ViewportToWorldPoint(VEC_ZERO);
    screenWidth = Camera::Main()->ViewportToWorldPoint(VEC_RIGHT).x - viewportOriPos.x;

    // Must be read before the first wait, or a clearing during it would go unnoticed.
    const int generation = _generation;
    const std::vector<int> roles = PartyRoles();
    for (size_t i = 0; i < roles.size(); ++i) {
        const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(roles[i]);
        const Ref<GameObject> figure =
            co_await AssetManager::Instance().LoadTemplateAsync(role.ModelPath(), GetTransform());
        // A figure that arrives too late is in no list, so Clear cannot reach it and it has to be
        // destroyed here.
        if (IsDestroyed() || generation != _generation) {
            if (figure) figure->Destroy();
            co_return;
        }

        Transform& pose = figure->GetTransform();
        // The full count, not the number built so far, so that early figures leave room for those
        // behind them.
        pose.SetLocalPosition(StartPlace(i, roles.size()));
        pose.SetLocalScale(Vec3(static_cast<float>(role.ColliderRadius) * SCALE_PER_RADIUS));
        _objects.emplace_back(pose);

        // The model must carry its skeleton as the first child of its first child.
        const GameObject& skeleton = pose.GetChild(0).GetChild(0).GetObject();
        _animator.emplace_back(skeleton.GetComponent<Animator>())->Play(AnimationName::WALK);
        // The leader gets 59 and the next figure 58, so those ahead are drawn over those behind.
        skeleton.GetComponent<Renderer>()->sortingOrder = HERO_ORDER - static_cast<int>(i);
    }
}

void EventStageWalkPeople::Clear() {
    // Makes a build that is still waiting stop when its load returns.
    ++_generation;
    for (const Ref<Transform>& figure : _objects) figure->GetObject().Destroy();
    _objects.clear();
    _animator.clear();
}

void EventStageWalkPeople::ReGenerate() {
    Clear();
    // Not awaited, so figures may still be loading when this returns.
    Init();
}

Vec3 EventStageWalkPeople::StartPlace(size_t index, size_t count) const {
    // Three figures stand 6, 4 and 2 units to the right of the view's left edge, the leader
    // furthest.
    return {viewportOriPos.x + static_cast<float>(count - index) * SPACING, 0, 0};
}

void EventStageWalkPeople::ResetPosition() const {
    for (size_t i = 0; i < _objects.size(); ++i) {
        // A run still in progress would otherwise carry the figure away from its place again.
        tween::Kill(*_objects[i]);
        _objects[i]->SetLocalPosition(StartPlace(i, _objects.size()));
    }
}

void EventStageWalkPeople::RunForward(float duration) const {
    for (const Ref<Transform>& figure : _objects) {
        tween::LocalMoveX(figure, figure->LocalPosition().x + screenWidth, duration);
    }
    SetAnimator(AnimationName::WALK);
}

void EventStageWalkPeople::SetAnimator(std::string_view name) const {
    for (const Ref<Animator>& animator : _animator) animator->Play(name);
}

}  // namespace hx
