#include "engine/core/files.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace hx {
namespace {

constexpr mode_t FILE_MODE = 0644;
constexpr size_t READ_BLOCK = 1 << 16;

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

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, READ_BLOCK> block;
        while (true) {
            const ssize_t count = read(_descriptor, block.data(), block.size());
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) Fail("read");
            if (count > 0) bytes.append(block.data(), count);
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
    [[noreturn]] void Fail(std::string_view verb) const {
        const std::string reason = std::generic_category().message(errno);
        throw Error("Cannot {0} {1}: {2}", verb, _path.string(), reason);
    }

    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& path) { return File(path, O_RDONLY).ReadAll(); }

void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::filesystem::create_directories(folder);
    try {
        File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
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

}  // namespace hx
