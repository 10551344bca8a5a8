#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace hx {

class Image;
class RoleTemplateExt;
class TableView;
class Text;

/// The editor's list of every monster, which the G key shows and hides.
class FormationEditMonsterTable final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void OnClickShow();
    void Init();

    Ref<TableView> tableView;
    std::vector<const RoleTemplateExt*> roles;
    bool isInited = false;
};

/// A row of that list. A tap puts its monster under the camera.
class FormationEditMonsterItem final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetData(const RoleTemplateExt& monsterRole);

private:
    void OnClick();

    Ref<Image> image;
    Ref<Text> textName;
    const RoleTemplateExt* role = nullptr;
};

}  // namespace hx
