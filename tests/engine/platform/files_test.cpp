/*
 * Makes saving fail at chosen points and checks what is left on disk: whole old or whole new
 * content, and no stray file. The fsync and rename defined here ask a shared countdown whether to
 * fail, so a test sets the countdown and then writes. Other tests cover what ReadFile refuses,
 * writers racing on one file, and the folder's lock.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/engine_test.h"

namespace {

/// The sync or rename with this number, counted from the next, fails. Negative for none.
int callsUntilFailure = -1;

// From 2, two calls pass and the third fails, leaving -1, so one setting gives one failure.
bool FailsNow() {
    if (callsUntilFailure < 0 || callsUntilFailure-- > 0) return false;
    errno = EIO;
    return true;
}

}  // namespace

// In this program, these two stand in front of the C library's.
// NOLINTBEGIN(readability-identifier-naming)
extern "C" int fsync(int descriptor) { return FailsNow() ? -1 : static_cast<int>(syscall(SYS_fsync, descriptor)); }
extern "C" int rename(const char* from, const char* to) noexcept {
    // Calling rename here would call this very function, hence renameat.
    return FailsNow() ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
// NOLINTEND(readability-identifier-naming)

namespace hx {
namespace {

class FilesTest : public EngineTest {
protected:
    FilesTest() { WriteFileSafely(file, "old"); }

    void ExpectFailedWriteToLeave(std::string_view content) {
        EXPECT_THROW(WriteFileSafely(file, "the new bytes"), std::exception);
        EXPECT_EQ(ReadFile(file), content);
        // The save alone; a temporary file left behind would make it 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform.dataFolder), {}), 1);
    }

    std::filesystem::path file = platform.dataFolder / "save";
};

TEST_F(FilesTest, EachSyncAndRenameThatFailsIsReportedAndLeavesAWholeFile) {
    // The file's sync, the rename, and the folder's sync.
    int call = 0;
    // When the folder's sync fails, the rename is already done, so the new bytes stay although the
    // write throws.
    for (const std::string_view survivor : {"old", "old", "the new bytes"}) {
        callsUntilFailure = call++;
        ExpectFailedWriteToLeave(survivor);
    }
}

TEST_F(FilesTest, ADiskThatFillsUpAtAnyByteLeavesTheOldFile) {
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    // By default this signal ends the process; ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Room for 0 to 12 of the 13 bytes.
    for (rlim_t room = 0; room < std::string_view("the new bytes").size(); ++room) {
        // The hard limit stays, so that the soft one can be raised again.
        const rlimit full{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        ExpectFailedWriteToLeave("old");
        setrlimit(RLIMIT_FSIZE, &usual);
    }
}

TEST_F(FilesTest, WhatIsNoPlainFileOrFarTooLargeIsRefusedAtOnceByName) {
    const std::filesystem::path pipe = platform.dataFolder / "pipe";
    // Opening a pipe that has no writer can block for good, so a missing check would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path device = platform.dataFolder / "device";
    std::filesystem::create_symlink("/dev/zero", device);
    for (const std::filesystem::path& refused : {pipe, device, platform.dataFolder}) {
        EXPECT_THAT([&] { ReadFile(refused); }, ThrowsError(refused.string() + ": it is not a regular file"));
    }
    // The file's three bytes exceed a limit of 2 and just fit one of 3.
    EXPECT_THAT([&] { ReadFile(file, 2); }, ThrowsError(file.string() + ": it is larger than 1 MB"));
    EXPECT_EQ(ReadFile(file, 3), "old");
}

TEST_F(FilesTest, WritersOfOneFileAtOnceNeverTakeEachOthersTemporaryFile) {
    constexpr int WRITES = 200;
    const auto write = [this](const std::string& content) {
        for (int count = 0; count < WRITES; ++count) WriteFileSafely(file, content);
    };
    // With a shared temporary name, one thread could rename the other's file away and make its
    // rename fail.
    std::thread other(write, "from the other");
    EXPECT_NO_THROW(write("from this one"));
    other.join();
    EXPECT_THAT(ReadFile(file), testing::AnyOf("from the other", "from this one"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform.dataFolder), {}), 1);
}

TEST_F(FilesTest, AFolderIsKeptByOneLockAtATime) {
    std::optional<FolderLock> first(std::in_place, platform.dataFolder);
    EXPECT_THAT([&] { FolderLock second(platform.dataFolder); },
                ThrowsError("Another game is already playing on the save folder " + platform.dataFolder.string()));
    first.reset();
    EXPECT_NO_THROW(FolderLock again(platform.dataFolder));
}

}  // namespace
}  // namespace hx
