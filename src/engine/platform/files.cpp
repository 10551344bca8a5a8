#include "engine/core/files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace hx {
namespace {

constexpr mode_t FILE_MODE = 0644;
constexpr size_t READ_BLOCK = 1 << 16;
constexpr size_t BYTES_PER_MEGABYTE = size_t{1} << 20;

/// An open file whose every failure throws.
class File {
public:
    File(std::filesystem::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {
        if (_descriptor < 0) Fail("open");
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (_descriptor >= 0) close(_descriptor);
    }

    /// Refuses what is not a plain file, such as a pipe or a device, which could block or never end, and a file of
    /// more than `limit` bytes.
    std::string ReadAll(size_t limit) const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0) Fail("read");
        if (!S_ISREG(status.st_mode)) throw Error("Cannot read {0}: it is not a regular file", _path.string());
        // Opened without waiting, so that a pipe could not hold the start; a file's reads wait as usual.
        if (fcntl(_descriptor, F_SETFL, fcntl(_descriptor, F_GETFL) & ~O_NONBLOCK) != 0) Fail("read");
        std::string bytes;
        std::array<char, READ_BLOCK> block;
        while (true) {
            const ssize_t count = read(_descriptor, block.data(), block.size());
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) Fail("read");
            if (count > 0) bytes.append(block.data(), count);
            if (bytes.size() > limit) TooLarge(limit);
        }
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write");
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void SyncAndClose() {
        if (fsync(_descriptor) != 0) Fail("sync");
        if (close(std::exchange(_descriptor, -1)) != 0) Fail("close");
    }

private:
    [[noreturn]] void TooLarge(size_t limit) const {
        throw Error("Cannot read {0}: it is larger than {1} MB, far more than it could hold", _path.string(),
                    (limit + BYTES_PER_MEGABYTE - 1) / BYTES_PER_MEGABYTE);
    }

    [[noreturn]] void Fail(std::string_view verb) const {
        const std::string reason = std::generic_category().message(errno);
        throw Error("Cannot {0} {1}: {2}", verb, _path.string(), reason);
    }

    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& path, size_t limit) {
    return File(path, O_RDONLY | O_NONBLOCK).ReadAll(limit);
}

void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes) {
    // Two writers of one file, even in two processes, never share a temporary file, so neither renames the other's.
    static std::atomic<uint64_t> writes = 0;
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    const std::filesystem::path temporary = Format("{0}.{1}-{2}.tmp", path.string(), getpid(), writes++);
    std::filesystem::create_directories(folder);
    try {
        File file(temporary, O_WRONLY | O_CREAT | O_EXCL);
        file.WriteAll(bytes);
        file.SyncAndClose();
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    File(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        throw Error("Cannot open {0}: {1}", folder.string(), std::generic_category().message(errno));
    }
    // The lock goes with the open folder, so a process that ends in any way lets it go. A file system that keeps no
    // locks holds none, and the game still saves safely.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(_descriptor, -1));
        throw Error("Another game is already playing on the save folder {0}. Close it, then start again.",
                    folder.string());
    }
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace hx
