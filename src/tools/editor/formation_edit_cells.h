#pragma once

#include "battle/base/stage_data.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Text;

/// A row in one of the formation editor's two lists.
class FormationEditCell : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void Show(int rowIndex, std::string name, bool isSelected);

private:
    void OnClick();
    virtual void Choose(int rowIndex) const = 0;

    Ref<Text> itemName;
    Ref<GameObject> selectedBar;
    int index = 0;
};

/// A set of layouts.
class StageCell final : public FormationEditCell {
public:
    void SetData(int rowIndex, const StageData& data, bool isSelected) { Show(rowIndex, data.stageName, isSelected); }

private:
    void Choose(int rowIndex) const override;
};

/// A layout of the chosen set.
class StageItemInfoCell final : public FormationEditCell {
public:
    void SetData(int rowIndex, const FormationItemInfo& data, bool isSelected) {
        Show(rowIndex, data.itemInfoName, isSelected);
    }

private:
    void Choose(int rowIndex) const override;
};

}  // namespace hx
