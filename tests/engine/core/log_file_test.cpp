/*
 * Writes through Log while a LogFile is open and compares the file, and in one test the terminal,
 * with the lines expected. The LogFile takes part only while it lives, so inner scopes close it
 * before the file is read.
 */
#include "engine/core/log_file.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/text_utils.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using LogFileTest = EngineTest;

TEST_F(LogFileTest, KeepsEveryLineButShowsOnlyTroubles) {
    const std::filesystem::path path = platform.dataFolder / "game.log";
    testing::internal::CaptureStderr();
    {
        const LogFile file(path);
        Log::Info("[Tips]touch");
        Log::Warning("The sound {0} is missing", "click");
        Log::Error("Cannot save");
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile(path), "[Tips]touch\nWarning: The sound click is missing\nError: Cannot save\n");
    EXPECT_EQ(terminal, "Warning: The sound click is missing\nError: Cannot save\n");

    // The file is gone by now, yet logging must still work and reach the fixture's log.
    Log::Info("after the file has closed");
    EXPECT_TRUE(log.Saw("after the file has closed"));
}

TEST_F(LogFileTest, StaysWithinItsSizeAndKeepsOneOldFile) {
    const std::filesystem::path path = platform.dataFolder / "game.log";
    constexpr uintmax_t MOST_BYTES = 100;
    WriteFileSafely(path, "from the run before\n");
    {
        const LogFile file(path, MOST_BYTES);
        // The lines make 10 * 7 + 30 * 8 = 310 bytes, more than two files of 100 can hold, so the
        // oldest have to be dropped.
        for (int line = 0; line < 40; ++line) Log::Info("line {0}", line);
    }
    const std::string newest = ReadFile(path);
    const std::string old = ReadFile(LogFile::OldPath(path));
    EXPECT_LE(newest.size(), MOST_BYTES);
    EXPECT_LE(old.size(), MOST_BYTES);
    // The two files together hold the last lines, in order and without a gap.
    const int first = ParseInt(Split(old, '\n').front().substr(5)).value_or(-1);
    // The number follows the five characters of "line ". Above 0 means that early lines are gone;
    // text left from the run before would give -1.
    ASSERT_GT(first, 0);
    std::string tail;
    for (int line = first; line < 40; ++line) tail += Format("line {0}\n", line);
    EXPECT_EQ(old + newest, tail);
    EXPECT_EQ(LogFile::OldPath(path).filename(), "game.old.log");
}

}  // namespace
}  // namespace hx
