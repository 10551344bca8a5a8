#include "app/util/utils_commands.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/text_utils.h"
#include "engine/platform/process.h"

namespace hx {
namespace {

void LogLines(LogSeverity severity, std::string_view prefix, std::string_view text) {
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty()) Log::Write(severity, Format("{0}{1}", prefix, line));
    }
}

}  // namespace

bool Utils::ExecuteCommand(const std::string& command) {
    try {
        const ProcessResult result = RunProcess({"sh", "-c", command});
        LogLines(LogSeverity::Info, "Output: ", result.output);
        LogLines(LogSeverity::Error, "Error: ", result.errors);
        if (result.exitCode == 0) {
            Log::Info("Command executed successfully.");
            return true;
        }
        Log::Error("Command failed with exit code: {0}", result.exitCode);
    } catch (const Error& error) {
        Log::Error("Exception: {0}", error.what());
    }
    return false;
}

}  // namespace hx
