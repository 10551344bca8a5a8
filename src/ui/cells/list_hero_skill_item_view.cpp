/*
 * Draws one skill from its view model and reports taps on it. A positive `ConfigId` is drawn
 * directly; otherwise the skill comes from the `Model` property. Whenever that property changes,
 * the cell is redrawn through `DrawHeldSkill`. Both paths meet in `DrawSkill`, which draws nothing
 * without a template row.
 */
#include "ui/cells/list_hero_skill_item_view.h"

#include "app/util/extension_text.h"
#include "config/battle/skill_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/records/card_info.h"
#include "ui/cells/list_star_item_view.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {

REGISTER_COMPONENT(ListHeroSkillItemView);
REGISTER_COMPONENT(ListHeroSkillView);

void ListHeroSkillItemView::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("viewStar", viewStar)("btnSkill", btnSkill)("imgCostBg", imgCostBg);
    fields("txtCost", txtCost)("txtName", txtName)("txtDescription", txtDescription)("cgSkill", cgSkill);
    fields("txtCount", txtCount)("tipsOffset", tipsOffset);
}

void ListHeroSkillItemView::Awake() {
    if (btnSkill) btnSkill->onClick.Connect(*this, &ListHeroSkillItemView::OnClickSelected);
}

void ListHeroSkillItemView::OnSetData() {
    // Dropped before the early return, so that a cell whose data is taken away stops following the
    // old skill.
    _modelChanged.Disconnect();
    const auto model = Data().As<ViewModel>();
    if (!model) return;
    Extension::SetTextValue(txtCount, "x{0}", model->Count);
    if (model->Model) {
        _modelChanged = model->Model->ValueChanged.Connect([this] {
            if (!IsDestroyed()) DrawHeldSkill(*Data().As<ViewModel>());
        });
    }
    if (model->ConfigId <= 0) return DrawHeldSkill(*model);
    DrawSkill(*model, model->ConfigId);
}

void ListHeroSkillItemView::DrawHeldSkill(ViewModel& model) const {
    if (!model.Model) return;
    if (const SkillPtr& skill = model.Model->Value(); skill && skill->configId != 0) {
        DrawSkill(model, skill->configId);
        // Written back so that a tap on a model made from a held skill reports that skill's id
        // instead of 0.
        model.ConfigId = skill->configId;
    }
    // Reached without a held skill too: the flag alone decides whether the slot can be seen and
    // touched.
    widget::SetPresent(cgSkill, !model.IsEmptySlot);
    if (cgSkill) cgSkill->SetInteractable(!model.IsEmptySlot);
}

void ListHeroSkillItemView::DrawSkill(ViewModel& model, int configId) const {
    // A row that the model already carries is used without a lookup, and one found here is kept in
    // the model for later draws.
    if (!model.Template) model.Template = SkillTemplateManager::Instance().GetItemTemplate(configId);
    if (!model.Template) return;
    const SkillTemplateExt& skill = *model.Template;
    Extension::SetTextValue(txtName, skill.Name);
    Extension::SetTextValue(txtDescription, skill.Description());
    widget::SetSprite(imgIcon, skill.IconPath);
    Extension::SetTextValue(txtCost, skill.NeedPower);
    widget::SetShown(imgCostBg, skill.NeedPower != 0);
    SetStarView(skill.Level);
}

void ListHeroSkillItemView::SetStarView(int star) const {
    if (viewStar) viewStar->ShowLevel(star);
}

void ListHeroSkillItemView::ChangeStarState(bool isEnable) const {
    if (viewStar) viewStar->SetGray(!isEnable);
}

void ListHeroSkillItemView::OnClickSelected() const {
    const auto model = Data().As<ViewModel>();
    // Read at the time of the tap, so the id is the one that `DrawHeldSkill` may have filled in.
    if (model && model->CmdSelected) model->CmdSelected({model->ConfigId, GetTransform().Position(), tipsOffset});
}

}  // namespace hx
