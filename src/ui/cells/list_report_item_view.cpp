/*
 * Fills one row of the report from its view model: avatar, frame, and three columns for damage
 * dealt, damage taken and healing. The fractions arrive ready-made; nothing is computed here but
 * the percentage text.
 */
#include "ui/cells/list_report_item_view.h"

#include "app/util/extension_text.h"
#include "config/battle/role_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "ui/cells/optional_widgets.h"
#include "ui/framework/widgets/ui_icon_binder.h"

namespace hx {
namespace {

constexpr int HERO_FRAME = 6;

// The bar and the text use different bases. If a unit dealt 300, the largest value is 600 and the
// total 1200, then `fraction` is 0.5 and fills half the bar, while `share` is 0.25 and reads
// "25%".
void DrawColumn(Slider& bar, float fraction, const Ref<Text>& txtAmount, int amount, const Ref<Text>& txtPercent,
                float share) {
    bar.SetValue(fraction);
    Extension::SetTextValue(txtAmount, amount);
    Extension::SetTextValue(txtPercent, "{0}%", ToInt(share * 100));
}

}  // namespace

REGISTER_COMPONENT(ListReportItemView);

void ListReportItemView::Describe(Fields& fields) {
    fields("cgMvp", cgMvp)("iconAvatar", iconAvatar)("imgFrame", imgFrame);
    fields("sdHarmful", sdHarmful)("txtHarmful", txtHarmful)("txtHarmfulPercent", txtHarmfulPercent);
    fields("sdDefend", sdDefend)("txtDefend", txtDefend)("txtDefendPercent", txtDefendPercent);
    fields("sdHeal", sdHeal)("txtHeal", txtHeal)("txtHealPercent", txtHealPercent);
}

void ListReportItemView::OnSetData() {
    const auto row = Data().As<ViewModel>();
    if (!row) return;
    const BattleStatisticsActor& actor = row->actor;
    const RoleTemplateExt& role = RoleTemplateManager::Instance().Require(actor.templateId);
    widget::SetOpaque(cgMvp, false);
    widget::SetSprite(iconAvatar, role.AvatarPath());
    // Player actors share one fixed frame; for others it follows the job level, so level 2 takes
    // sprite index 3.
    widget::SetSprite(imgFrame, actor.isPlayer ? HERO_FRAME : role.JobLevel + 1);
    // The sliders are dereferenced directly, so a template must have all three, while the avatar,
    // the frame and `cgMvp` may be missing.
    DrawColumn(*sdHarmful, row->damageOutputPer, txtHarmful, actor.damageOutput, txtHarmfulPercent,
               row->damageOutputTotalPer);
    DrawColumn(*sdDefend, row->damageReceivePer, txtDefend, actor.damageReceived, txtDefendPercent,
               row->damageReceiveTotalPer);
    DrawColumn(*sdHeal, row->healOutputPer, txtHeal, actor.healingOutput, txtHealPercent, row->healOutputTotalPer);
}

}  // namespace hx
