#pragma once

#include <chrono>
#include <string>

#include "engine/core/error.h"
#include "engine/core/task.h"

namespace hx {

/// A request that got no answer, or one whose status is not a success.
class HttpError : public Error {
public:
    HttpError(const std::string& message, bool timedOut) : Error(message), isTimeout(timedOut) {}

    bool isTimeout;
};

/// The body at an HTTP or HTTPS address, fetched a little in each frame. Fails with an `HttpError`.
Task<std::string> HttpGet(std::string url, std::chrono::milliseconds timeout);

}  // namespace hx
