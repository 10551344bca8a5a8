/*
 * Offers the monster roles as a list and puts a clicked one on the map. The list starts hidden, is
 * filled when first opened, and is toggled by G or its button. A click on an item goes through
 * FormationEditMap, which adds the model and its entry, and then raises the save flag.
 */
#include "tools/editor/formation_edit_monster_table.h"

#include "app/base/assets/asset_manager.h"
#include "config/battle/role_template.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tools/editor/formation_edit_main.h"
#include "tools/editor/formation_edit_map.h"
#include "ui/framework/table/table_view.h"

namespace hx {

REGISTER_COMPONENT(FormationEditMonsterTable);
REGISTER_COMPONENT(FormationEditMonsterItem);

void FormationEditMonsterTable::Describe(Fields& fields) {
    fields("tableView", tableView);
    fields.Action("OnClickShow", this, &FormationEditMonsterTable::OnClickShow);
}

void FormationEditMonsterTable::Awake() { tableView->GetObject().SetActive(false); }

void FormationEditMonsterTable::Update() {
    if (Input::GetKeyDown(Key::G) && !FormationEditMain::Instance().IsTyping()) OnClickShow();
}

void FormationEditMonsterTable::OnClickShow() {
    Init();
    GameObject& list = tableView->GetObject();
    list.SetActive(!list.IsActiveSelf());
}

void FormationEditMonsterTable::Init() {
    // The roles and callbacks are set up once; later openings reuse them.
    if (isInited) return;
    isInited = true;
    for (const RoleTemplateExt* role : RoleTemplateManager::Instance().GetTemplates()) {
        // An inclusive range, so it depends on the order of RoleType: a type declared between
        // these two is listed as well.
        if (role->Type >= RoleType::MonsterNormal && role->Type <= RoleType::MonsterBoss) roles.push_back(role);
    }
    // The callbacks read roles when called, so it is filled before UpdateData.
    tableView->SetItemCountFunc([this] { return static_cast<int>(roles.size()); });
    tableView->SetUpdateFunc([this](int index, const TableView::Cell& cell) {
        cell->GetObject().GetComponent<FormationEditMonsterItem>()->SetData(*At(roles, index));
    });
    tableView->UpdateData();
}

void FormationEditMonsterItem::Describe(Fields& fields) {
    fields("image", image)("textName", textName);
    fields.Action("OnClick", this, &FormationEditMonsterItem::OnClick);
}

void FormationEditMonsterItem::SetData(const RoleTemplateExt& monsterRole) {
    // OnClick dereferences this, so an item needs its data before it can be clicked.
    role = &monsterRole;
    textName->SetText(role->FullName());
    image->SetSprite(AssetManager::Instance().LoadAssetSyncAsType<Sprite>(role->AvatarPath()));
}

void FormationEditMonsterItem::OnClick() {
    const Vec3 camera = Camera::Main()->GetTransform().Position();
    // The camera looks straight down, so the point below it is the middle of the view.
    FormationEditMap::Instance().AddMonster(*role, {camera.x, 0, camera.z});
    FormationEditMain::Instance().RequireSave();
}

}  // namespace hx
