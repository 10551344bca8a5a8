/*
 * Runs a command through the shell and copies its output to the log line by line. A non-zero exit
 * code and a thrown `Error` both end as a logged failure and false.
 */
#include "app/util/utils_commands.h"

#include "app/base/logging/log_manager.h"
#include "engine/core/error.h"
#include "engine/core/text_utils.h"
#include "engine/platform/process.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger("Utils");

void LogLines(bool isError, std::string_view prefix, std::string_view text) {
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        const std::string message = Format("{0}{1}", prefix, line);
        if (isError) {
            LOG.Error(message);
        } else {
            LOG.Info(message);
        }
    }
}

}  // namespace

bool Utils::ExecuteCommand(const std::string& command) {
    try {
        // The command is one argument to `sh -c`, so the shell itself handles quotes, as in the
        // fontTools check.
        const ProcessResult result = RunProcess({"sh", "-c", command});
        LogLines(false, "Output: ", result.output);
        // Logged as errors even when the exit code is 0; only that code decides the result.
        LogLines(true, "Error: ", result.errors);
        if (result.exitCode == 0) {
            LOG.Info("Command executed successfully.");
            return true;
        }
        LOG.ErrorFormat("Command failed with exit code: {0}", result.exitCode);
    } catch (const Error& error) {
        LOG.ErrorFormat("Exception: {0}", error.what());
    }
    return false;
}

}  // namespace hx
