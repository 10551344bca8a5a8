/*
 * Records each call and, for the three methods that expect an answer, starts a task that sends the
 * preset one a frame later.
 */
#include "app/host/stand_in_host.h"

#include "engine/scene/waits.h"

namespace hx {

std::string StandInHost::CallStatic(std::string_view /*className*/, std::string_view method,
                                    std::vector<std::string> arguments) {
    calls.push_back({std::string(method), std::move(arguments)});
    if (method == "pullLogin") AnswerLater("DidLoginCallback", loginAnswer);
    if (method == "playAds") AnswerLater("OnAdsRewarded", adsAnswer);
    if (method == "questionnaireSurvey") AnswerLater("OnSurveyCompleted", surveyAnswer);
    return method == "getDeviceId" ? deviceId : "";
}

// Takes its strings by value, as the caller returns before the wait ends. A later change to a
// preset answer therefore does not affect calls already made.
Task<> StandInHost::AnswerLater(std::string method, std::optional<std::string> answer) {
    co_await NextFrame();
    if (answer) SendMessage("SdkManager", method, *answer);
}

}  // namespace hx
