#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hx {

/// The whole file. Throws an error that names the file and the reason.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a crash or a full disk leaves either the old content or the new: the bytes go to a file
/// beside it, which is synced and then renamed. Makes missing folders. Throws an error that names the file and the
/// reason.
void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

}  // namespace hx
