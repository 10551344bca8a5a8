#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace hx {

/// Far larger than any file that the game reads whole.
inline constexpr size_t READ_FILE_LIMIT = size_t{1} << 30;

/// The whole file. Throws an error that names the file and the reason, also for a pipe, a device or a folder, which
/// never block the call, and for a file of more than `limit` bytes.
std::string ReadFile(const std::filesystem::path& path, size_t limit = READ_FILE_LIMIT);

/// Replaces the file so that a crash or a full disk leaves either the old content or the new: the bytes go to a file
/// beside it, which is synced and then renamed. Makes missing folders. Throws an error that names the file and the
/// reason.
void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

/// Keeps a folder to this process while it lives, so that a second game on the same save folder is told and stops
/// instead of saving over the first. Throws an error that names the folder when another process holds it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace hx
