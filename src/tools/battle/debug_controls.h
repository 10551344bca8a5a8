#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

class Component;
class Dropdown;

/// A table row as a developer's list offers it.
struct RowOption {
    int id = 0;
    std::string name;
};

/// Lists the rows whose "id_name" contains the filter, and opens on `preselectedId` or else on the first.
/// Returns the id of each option.
std::vector<int> FillRowDropdown(Dropdown& dropdown, const std::vector<RowOption>& rows, std::string_view filter,
                                 int preselectedId);

/// Nothing for an empty list.
std::optional<int> ChosenId(const Dropdown& dropdown, const std::vector<int>& ids);

/// Every skill that is not a basic attack, in table order.
std::vector<RowOption> SkillOptions();

/// From now on the developer switch shows and hides the component's object.
void FollowDeveloperSwitch(Component& panel);

}  // namespace hx
