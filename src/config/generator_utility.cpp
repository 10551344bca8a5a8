/*
 * Finds a table's bytes and initialises the rows decoded from them. A list table goes through
 * `RequireContent` and throws when its file is missing; a single-row table goes through
 * `LoadSingle`, which carries on.
 */
#include "config/generator_utility.h"

#include <algorithm>
#include <filesystem>

#include "app/base/logging/log_manager.h"
#include "config/generator_config.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace hx::GeneratorUtility {
namespace {

const ILog& LOG = LogManager::GetLogger("GeneratorUtility");

constexpr std::string_view MISSING_FILE = "找不到文件:{0}";

}  // namespace

std::optional<std::string> GetContentStream(std::string_view fileName) {
    const auto listed = std::ranges::find(GeneratorConfig::Configs, fileName, &TableFile::name);
    // A listed table wins over a loose file of the same name.
    if (listed != GeneratorConfig::Configs.end()) return listed->bytes;
    if (GeneratorConfig::ConfigDir.empty()) return std::nullopt;

    const auto loose = std::filesystem::path(GeneratorConfig::ConfigDir) / (std::string(fileName) + ".bytes");
    if (!std::filesystem::exists(loose)) return std::nullopt;
    return ReadFile(loose);
}

std::string RequireContent(std::string_view fileName) {
    std::optional<std::string> content = GetContentStream(fileName);
    if (!content) throw Error(MISSING_FILE, fileName);
    return std::move(*content);
}

void InitObj(IGeneratorObject& row) {
    row.OnInit();
    if (auto* delayed = dynamic_cast<IDelayInit*>(&row)) {
        // Captures the row's address, not a copy. Moving the vector that holds the row is fine,
        // since its elements stay in place; growing it would leave the pointer dangling.
        GeneratorConfig::AddDelayAction([delayed] { delayed->OnDelayInit(); });
    }
}

void LoadSingle(std::string_view fileName, IGeneratorObject& row) {
    const std::optional<std::string> content = GetContentStream(fileName);
    // Returns before `InitObj`, so `OnInit` does not run on a row that was never read.
    if (!content) return LOG.ErrorFormat(MISSING_FILE, fileName);
    TableCodec::DecodeRow(*content, row);
    InitObj(row);
}

}  // namespace hx::GeneratorUtility
