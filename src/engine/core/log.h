#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/format.h"

namespace hx {

enum class LogSeverity { Info, Warning, Error };

/// The engine's log: standard error, unless a sink takes its place. Safe on any thread.
/// A message without arguments is written as it stands; one with them is formatted.
class Log {
public:
    using Sink = std::function<void(LogSeverity, std::string_view)>;

    template <class... Args>
    static void Info(std::string_view message, const Args&... arguments) {
        Emit(LogSeverity::Info, message, arguments...);
    }
    template <class... Args>
    static void Warning(std::string_view message, const Args&... arguments) {
        Emit(LogSeverity::Warning, message, arguments...);
    }
    template <class... Args>
    static void Error(std::string_view message, const Args&... arguments) {
        Emit(LogSeverity::Error, message, arguments...);
    }

    static void Write(LogSeverity severity, std::string_view message);
    /// Reports, as an error, an exception that reached the named boundary.
    static void Exception(std::string_view boundary, const std::exception_ptr& exception);
    /// Returns the sink that it replaces. An empty one restores standard error.
    static Sink SetSink(Sink sink);

private:
    template <class... Args>
    static void Emit(LogSeverity severity, std::string_view message, const Args&... arguments) {
        if constexpr (sizeof...(Args) == 0) {
            Write(severity, message);
        } else {
            Write(severity, Format(message, arguments...));
        }
    }
};

/// Runs the action and logs an exception instead of passing it on. Returns whether there was none.
template <class Action>
bool Guarded(std::string_view boundary, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        Log::Exception(boundary, std::current_exception());
        return false;
    }
}

}  // namespace hx
