#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "fuzz/targets/fuzz_targets.h"
#include "support/log_capture.h"
#include "support/source_folder.h"

namespace hx {
namespace {

/// The corpus holds the fuzzers' seeds and everything that they have ever found. The sanitizers are the judge.
TEST(FuzzCorpus, EveryInputAndEachOfItsBeginningsIsReadOrRefused) {
    LogCapture log;
    int inputCount = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "tests/fuzz/corpus")) {
        if (!entry.is_regular_file()) continue;
        const std::string target = entry.path().parent_path().filename();
        const std::string bytes = ReadFile(entry.path());
        for (size_t length = 0; length <= bytes.size(); ++length) RunFuzzTarget(target, bytes.substr(0, length));
        ++inputCount;
    }
    log.TakeErrors("");
    EXPECT_GT(inputCount, 0);
}

}  // namespace
}  // namespace hx
