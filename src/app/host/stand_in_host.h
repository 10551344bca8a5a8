#pragma once

#include <optional>

#include "app/host/host.h"
#include "engine/core/task.h"

namespace hx {

/// The host of a machine that has none. It records each call, answers on the next frame, and uses no network.
class StandInHost final : public Host {
public:
    struct Call {
        std::string method;
        std::vector<std::string> arguments;

        bool operator==(const Call&) const = default;
    };

    std::string CallStatic(std::string_view className, std::string_view method,
                           std::vector<std::string> arguments) override;

    /// Oldest first.
    std::vector<Call> calls;

    /// What it answers; with none, it stays silent.
    std::optional<std::string> loginAnswer = "success";
    std::optional<std::string> adsAnswer = "0";
    std::optional<std::string> surveyAnswer = "completed";
    std::string deviceId;

private:
    static Task<> AnswerLater(std::string method, std::optional<std::string> answer);
};

}  // namespace hx
