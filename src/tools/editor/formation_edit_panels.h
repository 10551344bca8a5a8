#pragma once

#include "battle/base/stage_data.h"
#include "engine/scene/behaviour.h"

namespace hx {

class InputField;

/// A panel of the formation editor that asks for a name.
class FormationEditNamePanel : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    /// False refuses the name: the panel stays, and says so.
    virtual bool Accept(const std::string& name) = 0;

    Ref<InputField> inputField;

private:
    void OnClickOK();
    void OnClickCancel();
    void Hide() const;

    Ref<GameObject> errorAlreadyExist;
};

/// Names a new set.
class FormationEditCreateDataPanel final : public FormationEditNamePanel {
    bool Accept(const std::string& name) override;
};

/// Names a new layout, which is empty or a copy of the chosen one.
class FormationEditCreateItemInfoPanel final : public FormationEditNamePanel {
public:
    void Show(bool isCopy);

private:
    bool Accept(const std::string& name) override;

    bool isCopyMode = false;
};

/// Renames a set, or one of its layouts.
class FormationEditRenameDataPanel final : public FormationEditNamePanel {
public:
    void Show(std::shared_ptr<StageData> set, std::shared_ptr<FormationItemInfo> layout = nullptr);

private:
    bool Accept(const std::string& name) override;

    std::shared_ptr<StageData> stageData;
    std::shared_ptr<FormationItemInfo> itemInfo;
};

}  // namespace hx
