/*
 * Holds the helpers that developer panels share for choosing a table row from a dropdown.
 * FillRowDropdown builds the options and returns their ids in the same order; the caller keeps
 * that vector and gives it to ChosenId to learn which row is selected. FollowDeveloperSwitch ties
 * a panel's visibility to an event.
 */
#include "tools/battle/debug_controls.h"

#include "app/gm_manager.h"
#include "config/battle/skill_template.h"
#include "engine/ui/controls/dropdown.h"

namespace hx {

std::vector<int> FillRowDropdown(Dropdown& dropdown, const std::vector<RowOption>& rows, std::string_view filter,
                                 int preselectedId) {
    dropdown.ClearOptions();
    std::vector<int> ids;
    int selected = 0;
    for (const RowOption& row : rows) {
        std::string text = Format("{0}_{1}", row.id, row.name);
        if (!Contains(text, filter)) continue;
        // The index counts the rows kept so far, not all rows, so it must be taken before the push
        // below. With rows 1_A, 2_B and 3_AB, filter "A" and preselected id 3, the ids become {1,
        // 3} and selected is 1.
        if (row.id == preselectedId) selected = static_cast<int>(ids.size());
        dropdown.AddOption(std::move(text));
        ids.push_back(row.id);
    }
    // Set silently, so that filling the list does not run the handlers for a developer's choice.
    dropdown.SetValueWithoutNotify(selected);
    return ids;
}

// The ids must come from the latest fill of this same dropdown, or the index names another row. An
// empty list is caught first because there is nothing to index.
std::optional<int> ChosenId(const Dropdown& dropdown, const std::vector<int>& ids) {
    return ids.empty() ? std::nullopt : std::optional(At(ids, dropdown.Value()));
}

std::vector<RowOption> SkillOptions() {
    std::vector<RowOption> options;
    for (const SkillTemplateExt* skill : SkillTemplateManager::Instance().GetTemplates()) {
        if (skill->SkillType == SkillType::Skill) options.push_back({skill->SkillUniqueId, skill->Name});
    }
    return options;
}

// Leaves the object's present state alone until the first event, so a panel that should start
// hidden has to hide itself. The handler holds the panel by reference, which must therefore
// outlive the subscription.
void FollowDeveloperSwitch(Component& panel) {
    using Switched = GMManager::GMEventSwitchViewOpen;
    GMManager::Instance().eventCenter.Subscribe<Switched>(
        &panel, [&panel](Switched event) { panel.GetObject().SetActive(event.IsViewOpen); });
}

}  // namespace hx
