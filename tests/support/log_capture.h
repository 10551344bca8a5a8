#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace hx {

/// Records the engine's log while it lives, and fails the test for each error that was not taken.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Marks the errors that contain the text as expected, and returns how many there were.
    int TakeErrors(std::string_view text);
    /// Whether a line of any severity contains the text.
    bool Saw(std::string_view text) const;
    /// How many lines of any severity contain the text.
    int Count(std::string_view text) const;

private:
    Log::Sink _previous;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

}  // namespace hx
