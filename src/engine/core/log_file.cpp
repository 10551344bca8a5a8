#include "engine/core/log_file.h"

#include <cstdio>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/enum_name.h"

namespace hx {
namespace {

/// As the terminal shows it: information bare, anything worse after its severity.
std::string LineOf(LogSeverity severity, std::string_view message) {
    if (severity == LogSeverity::Info) return fmt::format("{}\n", message);
    return fmt::format("{}: {}\n", EnumName(severity), message);
}

}  // namespace

LogFile::LogFile(std::filesystem::path path, uintmax_t mostBytes) : _path(std::move(path)), _mostBytes(mostBytes) {
    std::error_code failure;
    _bytes = std::filesystem::exists(_path, failure) ? std::filesystem::file_size(_path, failure) : 0;
    if (failure) _bytes = 0;
    _file.open(_path, std::ios::binary | std::ios::app);
    if (!_file) {
        Log::Warning("Cannot keep the log in {0}; it goes to the terminal only", _path.string());
        return;
    }
    _previous = Log::SetSink([this](LogSeverity severity, std::string_view message) { Write(severity, message); });
    _isSink = true;
}

LogFile::~LogFile() {
    if (_isSink) Log::SetSink(std::move(_previous));
}

std::filesystem::path LogFile::OldPath(const std::filesystem::path& path) {
    std::filesystem::path old = path;
    old.replace_filename(path.stem().string() + ".old" + path.extension().string());
    return old;
}

// The log holds its lock while a sink runs, so this needs none of its own.
void LogFile::Write(LogSeverity severity, std::string_view message) {
    const std::string line = LineOf(severity, message);
    if (severity != LogSeverity::Info) std::fputs(line.c_str(), stderr);
    if (_bytes > 0 && _bytes + line.size() > _mostBytes) Rotate();
    if (!_file) return;
    _file << line;
    _file.flush();  // the last lines before a crash are the ones worth reading
    _bytes += line.size();
}

void LogFile::Rotate() {
    _file.close();
    std::error_code failure;
    std::filesystem::rename(_path, OldPath(_path), failure);
    _file.open(_path, std::ios::binary | std::ios::trunc);
    _bytes = 0;
}

}  // namespace hx
