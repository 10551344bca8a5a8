#pragma once

#include <optional>
#include <vector>

#include "battle/hud/popups/suspend_view.h"
#include "engine/scene/behaviour.h"

namespace hx {

class Dropdown;
class InputField;

/// A developer's widget on the pause menu, which changes the skills of the hero's card before a fight.
class SuspendDebugAddSkill final : public Behaviour {
public:
    static constexpr std::string_view LOCATION = SuspendView::DEBUG_ADD_SKILL_LOCATION;

    static std::optional<int> GetLastClickSkill();
    static int GetLastClickSkillUniqueId() { return GetLastClickSkill().value_or(0); }
    static void SaveLastAddSkill(int templateId);

    void Describe(Fields& fields) override;

    /// A skill that has a next level only replaces another level of itself; any other is learned at the typed level.
    /// Does not save.
    void AddSkill(int skillUniqueId);

    /// The pause menu that carries the panel, found above it as it wakes.
    Ref<SuspendView> suspendView;

private:
    void Awake() override;
    void OnClickAddSkill();

    Ref<Dropdown> dropDownSkill;
    Ref<InputField> inputSkillLevel;
    std::vector<int> skillUniqueIdList;
};

}  // namespace hx
