#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace hx {

/// Keeps the engine's whole log in a file, and shows only its warnings and errors on standard error. When the file
/// reaches its size, it becomes the one old file and a new one begins, so two files at most ever lie in the folder.
/// While it lives it is the log's sink.
class LogFile {
public:
    static constexpr uintmax_t DEFAULT_SIZE = 1024 * 1024;

    /// Appends to the file that a previous run left. When the file cannot be opened, the log stays as it was.
    explicit LogFile(std::filesystem::path path, uintmax_t mostBytes = DEFAULT_SIZE);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    /// Where the lines before the newest go: the name with ".old" before its extension.
    static std::filesystem::path OldPath(const std::filesystem::path& path);

private:
    void Write(LogSeverity severity, std::string_view message);
    void Rotate();

    std::filesystem::path _path;
    uintmax_t _mostBytes;
    uintmax_t _bytes = 0;
    std::ofstream _file;
    Log::Sink _previous;
    bool _isSink = false;
};

}  // namespace hx
