#pragma once

#include <functional>

#include "player/records/record_fwd.h"
#include "ui/framework/binding/list_view_base.h"
#include "ui/framework/text/ui_text_tips.h"

namespace hx {

class Button;
class CanvasGroup;
class Image;
class ListStarView;
class UIIconBinder;
struct SkillTemplateExt;

/// One skill of a list: its icon, level and cost. A tap reports where a tip for it would stand.
class ListHeroSkillItemView final : public UIElement, public ISkillTipsCell {
public:
    struct CallbackData {
        int ConfigId = 0;
        /// Of the row, in the world.
        Vec3 Position{0};
        /// How far from there the tip opens.
        float FixedPos = 0;
    };
    using Command = std::function<void(CallbackData)>;

    struct ViewModel {
        ViewModel(Command action, SkillPtr model, const SkillTemplateExt* row)
            : Template(row), Model(NewProperty(std::move(model))), CmdSelected(std::move(action)) {}
        ViewModel(Command action, int configId) : ConfigId(configId), CmdSelected(std::move(action)) {}

        /// The skill's unique id; 0 or less takes the skill from `Model`.
        int ConfigId = 0;
        bool IsEmptySlot = false;
        int Count = 0;
        const SkillTemplateExt* Template = nullptr;
        SharedProperty<SkillPtr> Model;
        Command CmdSelected;
    };

    void Describe(Fields& fields) override;
    void SetStarView(int star) const;
    void ChangeStarState(bool isEnable) const;

private:
    void Awake() override;
    void OnSetData() override;
    void DrawHeldSkill(ViewModel& model) const;
    void DrawSkill(ViewModel& model, int configId) const;
    void OnClickSelected() const;

    Ref<UIIconBinder> imgIcon;
    Ref<ListStarView> viewStar;
    Ref<Button> btnSkill;
    Ref<Image> imgCostBg;
    Ref<Text> txtCost;
    Ref<Text> txtName;
    Ref<Text> txtDescription;
    Ref<CanvasGroup> cgSkill;
    Ref<Text> txtCount;
    float tipsOffset = 65;
    Connection _modelChanged;
};

/// A short list of skills.
class ListHeroSkillView final : public ListViewBase<ListHeroSkillItemView::ViewModel> {};

}  // namespace hx
