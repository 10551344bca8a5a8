/*
 * Passes each message to the sink, or to standard error when there is none, under one lock that
 * SetSink takes too. Exception turns a caught exception into an error message on the same path.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/core.h>

namespace hx {
namespace {

struct LogState {
    // Recursive, because a sink runs under the lock and may itself log or replace the sink.
    std::recursive_mutex mutex;
    Log::Sink sink;
};

/// Never destroyed, so that the destructors of other statics can still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view message) {
    const std::scoped_lock lock(State().mutex);
    if (State().sink) {
        State().sink(severity, message);
    } else if (severity == LogSeverity::Info) {
        std::fputs(fmt::format("{}\n", message).c_str(), stderr);
    } else {
        std::fputs(fmt::format("{}: {}\n", EnumName(severity), message).c_str(), stderr);
    }
}

void Log::Exception(std::string_view boundary, const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // The text goes in as an argument, so braces in it are not read as placeholders.
        Error("{0} (in {1})", error.what(), boundary);
    } catch (...) {
        Error("Unknown exception (in {0})", boundary);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

}  // namespace hx
