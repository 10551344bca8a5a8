/*
 * Sorts the host's messages by method name into handlers, which log them. The advertisement and
 * survey handlers also raise signals, so the code that asked learns the outcome by connecting to
 * them.
 */
#include "app/host/sdk_manager.h"

#include <nlohmann/json.hpp>

#include "app/base/logging/log_manager.h"
#include "app/host/sdk_wrapper.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/time.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<SdkManager>();

}  // namespace

REGISTER_COMPONENT(SdkManager);

void SdkManager::OnHostMessage(std::string_view method, const std::string& argument) {
    if (method == "DidLoginCallback") return DidLoginCallback(argument);
    if (method == "OnAdsRewarded") return OnAdsRewarded(argument);
    if (method == "OnSurveyCompleted") return OnSurveyCompleted(argument);
    if (method == "OnPressReturnKey") return OnPressReturnKey();
    throw Error("SdkManager takes no message {0}", method);
}

void SdkManager::OnAdsRewarded(const std::string& rewardTag) {
    LOG.InfoFormat("[SdkManager].[Revive].OnAdsRewarded: {0}", rewardTag);
    // Only the exact text "0" counts as a reward; "1" and "" both give false. The flag is set
    // before the signal is raised, so a listener that calls `IsAdsRewarded` sees the new outcome.
    _isAdsRewarded = rewardTag == "0";
    callbackAdsResult.Raise(_isAdsRewarded);
}

void SdkManager::OnSurveyCompleted(const std::string& result) {
    LOG.InfoFormat("[SdkManager].[Survey].OnSurveyCompleted: {0}", result);
    callbackSurveyResult.Raise(result);
}

void SdkManager::OnPressReturnKey() { LOG.Info("[SdkManager].OnPressReturnKey"); }

void SdkManager::OnApplicationQuit() {
    // The base class handles the quit first; `SdkWrapper` sends its closing report from the signal
    // below.
    SingletonMono::OnApplicationQuit();
    quitting.Raise();
}

}  // namespace hx
