/*
 * Loads the figures of the lineup and leads one of them along with a dragged card. OnEnter starts
 * a load without waiting for it, OnStay moves the figure and notes the cell under the pointer once
 * the load is done, and OnEnd turns that cell into a drop before the figure is destroyed. The
 * counter `_drag` ties a load to the drag that began it. Both Generate methods start from the same
 * parked figure.
 */
#include "battle/scene/lineup/formation_action_controller.h"

#include <algorithm>

#include "app/base/assets/asset_manager.h"
#include "app/base/game_define.h"
#include "app/util/extension_math.h"
#include "app/util/extension_transform.h"
#include "battle/data/ecs_helper.h"
#include "battle/scene/lineup/actor_trigger.h"
#include "battle/scene/lineup/hex_formation.h"
#include "battle/scene/lineup/hex_formation_cell.h"
#include "battle/scene/lineup/lineup_layers.h"
#include "config/battle/role_template.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "player/me.h"

namespace hx {
namespace {

constexpr Vec3 OUT_OF_SIGHT{-5000, -10, -5000};

// `location` is taken by value because the coroutine may outlive the caller's string while it
// waits.
Task<Ref<GameObject>> LoadParked(std::string location) {
    const Ref<GameObject> figure = co_await AssetManager::Instance().LoadTemplateAsync(location);
    figure->GetTransform().SetRotation(ECSHelper::GetStandardQuaternion());
    figure->GetTransform().SetPosition(OUT_OF_SIGHT);
    Extension::SetOrderInLayer(*figure, GameDefine::LAYER_SCENE_ELEMENT_BASE_SORT_ORDER, ActorTrigger::TOP_ORDER);
    co_return figure;
}

/// It reaches from below the feet to above the head, and is wide enough for a finger.
void AddTouchVolume(GameObject& figure, const RoleTemplate& role) {
    constexpr float LEAST_RADIUS = 0.65f;
    const Ref<CapsuleCollider> volume = figure.AddComponent<CapsuleCollider>();
    // The capsule runs from -ColliderOffset to HpOffset: with an HpOffset of 2 and a
    // ColliderOffset of 0.4, the centre is at 0.8 and the height is 2.4, so it spans -0.4 to 2.
    volume->center = VEC_UP * static_cast<float>(role.HpOffset - role.ColliderOffset) / 2.f;
    volume->radius = std::max(static_cast<float>(role.ColliderRadius), LEAST_RADIUS);
    volume->height = static_cast<float>(role.HpOffset + role.ColliderOffset);
    figure.layer = LineupLayers::Formation;
}

}  // namespace

FormationActionController::~FormationActionController() { OnDestroyModel(); }

Task<Ref<ActorTrigger>> FormationActionController::GenerateActorModel(const RoleTemplateExt* role) {
    const Ref<GameObject> figure = co_await LoadParked(role->ModelPath());
    const auto scale = static_cast<float>(role->Scale);
    // The first child is scaled, not the root, so that the capsule added to the root keeps the
    // role's own measures.
    figure->GetTransform().GetChild(0).SetLocalScale(Vec3(scale));
    AddTouchVolume(*figure, *role);
    const Ref<ActorTrigger> model = figure->AddComponent<ActorTrigger>();
    model->GenerateShadow(scale, false);
    co_return model;
}

Task<Ref<GameObject>> FormationActionController::GenerateNpcModel(std::string location, float scale) {
    const Ref<GameObject> figure = co_await LoadParked(std::move(location));
    figure->GetTransform().SetLocalScale(Vec3(scale));
    co_return figure;
}

void FormationActionController::OnEnter() {
    _cell = nullptr;
    EnsureModel();
}

Task<> FormationActionController::EnsureModel() {
    if (_model) co_return;
    // A release during the load raises `_drag`, say from 0 to 1; the late model then finds 0 != 1
    // and is destroyed without ever becoming `_model`.
    const int drag = _drag;
    const Ref<ActorTrigger> model = co_await GenerateActorModel(&RoleTemplateManager::Instance().Require(ID));
    if (drag != _drag) {
        model->GetObject().Destroy();
        co_return;
    }
    _model = model;
    _model->ID = ActorID;
    _model->HoldupActor();
}

void FormationActionController::OnStay(Vec2 screenPoint) {
    if (!_model) return;
    const Ray ray = _mainCam->ScreenPointToRay(screenPoint);
    const std::optional<RaycastHit> hit = Raycast(ray, LineupLayers::GRID_MASK);
    isInPlacementGrid = hit.has_value();
    _cell = hit ? hit->collider->GetComponent<HexFormationCell>() : nullptr;
    _model->GetTransform().SetPosition(hit ? ray.HitGround().value_or(OUT_OF_SIGHT) : OUT_OF_SIGHT);
}

std::optional<CardDrop> FormationActionController::OnEnd() {
    std::optional<CardDrop> drop;
    if (_model && _cell && OnExchangePosition()) {
        drop = {_cell->IsOccupyCell() ? HexFormation::UNCHOSEN_SEAT : _cell->Index(),
                Extension::Y0(_cell->PlacePoint())};
    }
    OnDestroyModel();
    return drop;
}

// Also false when SetCardLineup refuses, and then OnEnd reports no drop.
bool FormationActionController::OnExchangePosition() const {
    if (!_model->IsOverOther || !_model->Other) return true;
    return !_model->Other->IsHero() && Me::Instance().SetCardLineup(_model->Other->ID, false, VEC_ZERO);
}

void FormationActionController::OnDestroyModel() {
    // Raised even without a model, since that is what disowns a load still under way.
    ++_drag;
    isInPlacementGrid = false;
    if (const Ref<ActorTrigger> model = std::exchange(_model, nullptr)) {
        model->GetObject().SetActive(false);
        model->GetObject().Destroy();
    }
}

}  // namespace hx
