#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/base/stage_data.h"

namespace hx {

/// The formations' source files, which the editor changes and the next build packs.
class FormationSources {
public:
    using Sets = std::vector<std::shared_ptr<StageData>>;

    /// Whether the name can be a file's: not empty, and without a separator or "..".
    static bool IsValidName(std::string_view name);
    static std::string ToYaml(const StageData& set);

    /// Editable copies of the packed formations, by name.
    Sets Load();
    /// Writes the sets that have changed, then removes the files of those that were renamed or deleted.
    /// Throws at the first failure; a later call does the rest.
    void Save(const Sets& sets);

    /// Left empty, it is content/formations of the checkout in which the program lies.
    std::filesystem::path folder;

private:
    std::filesystem::path FileOf(const std::string& name) const;

    /// By name, the text of each set as it was loaded or last written.
    std::map<std::string, std::string> _saved;
};

}  // namespace hx
