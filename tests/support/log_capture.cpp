/*
 * Installs a log sink that copies each message, and keeps errors in a second list too. Taking
 * errors erases them from that list alone, so Saw and Count still find them, and the destructor
 * reports those left.
 */
#include "support/log_capture.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/text_utils.h"

namespace hx {

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](LogSeverity severity, std::string_view message) {
        _lines.emplace_back(message);
        if (severity == LogSeverity::Error) _errors.emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    // The sink captures this object, so it must be replaced before the members go.
    Log::SetSink(_previous);
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged error: " << error;
}

int LogCapture::TakeErrors(std::string_view text) {
    return static_cast<int>(std::erase_if(_errors, [text](const std::string& error) { return Contains(error, text); }));
}

bool LogCapture::Saw(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [text](const std::string& line) { return Contains(line, text); }));
}

}  // namespace hx
