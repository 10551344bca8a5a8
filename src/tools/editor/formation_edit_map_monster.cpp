/*
 * Places a monster's model, lets the mouse drag it, and keeps its layout entry and drawing order
 * up to date. The dragger moves nothing itself: it hands a step to the map, which moves the whole
 * selection. Each model's Update then writes its new position to the entry it shares with the
 * layout.
 */
#include "tools/editor/formation_edit_map_monster.h"

#include "app/util/utils_screen.h"
#include "config/battle/role_template.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "tools/editor/formation_edit_main.h"
#include "tools/editor/formation_edit_map.h"

namespace hx {
namespace {

constexpr int BASE_ORDER = 1'000'000;
constexpr float ORDERS_PER_UNIT = 100;
constexpr Color OUTLINE_COLOR{1, 235 / 255.0f, 4 / 255.0f, 1};
/// The editor's camera looks straight down.
constexpr Vec3 FACING_UP{90, 0, 0};

}  // namespace

REGISTER_COMPONENT(FormationEditMapMonster);
REGISTER_COMPONENT(FormationDragableMono);

void FormationEditMapMonster::Init(const RoleTemplateExt& monsterRole, Vec3 position) {
    role = &monsterRole;
    Transform& model = GetTransform();
    model.SetPosition(position);
    model.SetEulerAngles(FACING_UP);
    model.SetLocalScale(Vec3(static_cast<float>(role->Scale)));
    // On the same object as the dragger, which answers only to hits on its own object's collider.
    GetObject().AddComponent<SphereCollider>()->radius = static_cast<float>(role->ColliderRadius) * 2;

    offset = static_cast<float>(role->ColliderOffset);
    // The template's first child must be its visible body.
    Transform& body = model.GetChild(0);
    body.SetLocalPosition({0, -offset, 0});
    body.SetLocalScale({-1, 1, 1});

    GetObject().AddComponent<FormationDragableMono>()->AddDragCallback(
        [this](Vec3 move) { FormationEditMap::Instance().OnDrag(this, move); });
    meshRenderer = GetComponentInChildren<Renderer>();
}

int FormationEditMapMonster::GetOrder() const {
    // With offset 0.5, z 2.5 gives 1000000 - 300 = 999700 and z 1 gives 999850, so the smaller z
    // is drawn on top.
    return BASE_ORDER - CeilToInt((GetTransform().Position().z + offset) * ORDERS_PER_UNIT);
}

void FormationEditMapMonster::MarkOutline(bool isOutline) const {
    meshRenderer->Overrides().SetFloat(ShaderProperty::OutlineEnable, isOutline ? 1 : 0);
    meshRenderer->Overrides().SetColor(ShaderProperty::OutlineColor, OUTLINE_COLOR);
}

void FormationEditMapMonster::Update() {
    if (!monsterPos) return;
    const Vec3 position = GetTransform().Position();
    // The model overrules the entry: a position written to the entry alone is lost at the next
    // update.
    monsterPos->pos = {position.x, position.z};
    meshRenderer->sortingOrder = GetOrder();
}

void FormationDragableMono::Update() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    const std::optional<Vec3> ground = ray.HitGround();
    const Vec3 position = GetTransform().Position();

    if (Input::GetKeyDown(Key::MouseLeft)) {
        const std::optional<RaycastHit> hit = Raycast(ray);
        isDragging = hit && &hit->collider->GetObject() == &GetObject() && !Utils::IsPointerOverUIObject();
        // Keeps the grabbed spot under the mouse, so the model does not jump to center itself
        // there.
        if (ground) dragOffset = position - *ground;
    } else if (!Input::GetKey(Key::MouseLeft)) {
        isDragging = false;
    } else if (isDragging && ground) {
        // A model at x 5 grabbed at x 4 has offset 1; with the mouse at x 6 the step is 6 + 1 - 5
        // = 2. Once moved, a still mouse gives 0.
        action(*ground + dragOffset - position);
        FormationEditMain::Instance().RequireSave();
    }
}

}  // namespace hx
