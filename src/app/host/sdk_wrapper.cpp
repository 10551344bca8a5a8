/*
 * Prepares the game's requests for the host: turns parameters into JSON text, logs the request and
 * passes it to `InterfaceSDK`. The channel-specific report methods go through `ReportEvent`, so
 * the text is built in one place. The closing report hangs on a signal of `SdkManager` that is
 * connected in `Init`.
 */
#include "app/host/sdk_wrapper.h"

#include <nlohmann/json.hpp>

#include "app/base/logging/log_manager.h"
#include "app/host/interface_sdk.h"
#include "app/host/sdk_manager.h"
#include "app/util/guid.h"
#include "build_settings.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<SdkWrapper>();

}  // namespace

void SdkWrapper::Init() {
    // The handler captures `this`, so it must not run once the wrapper is gone.
    _quitting = SdkManager::Instance().quitting.Connect([this] { ReportCloseApp(); });
}

void SdkWrapper::Login() {
    LOG.Info("SdkWrapper login");
    InterfaceSDK::login();
}

void SdkWrapper::PlayAds(const std::string& eventName, const ReportParams* customParams) {
    // The check for empty also covers a default-built value, which is JSON null and would
    // otherwise be sent as the text "null".
    const std::string text = customParams && !customParams->empty() ? customParams->dump() : "";
    LOG.InfoFormat("[Revive].SdkWrapper PlayAds: {0}", text);
    InterfaceSDK::playAds(eventName, text);
}

void SdkWrapper::QuestionnaireSurvey(const std::string& language) {
    LOG.InfoFormat("SdkWrapper QuestionnaireSurvey: {0}", language);
    InterfaceSDK::questionnaireSurvey(language);
}

void SdkWrapper::OpenDiscord() {
    LOG.InfoFormat("SdkWrapper OpenDiscord: {0}", build_settings::GROUP_LINK);
    InterfaceSDK::openURL(std::string(build_settings::GROUP_LINK));
}

std::string SdkWrapper::GetDeviceId() {
    LOG.Info("SdkWrapper GetDeviceId.");
    const std::string deviceId = InterfaceSDK::getDeviceId();
    // An answer of "0" counts as no id, just like an empty one. The new id is not stored here, so
    // a caller that needs a stable one must keep it.
    return deviceId.empty() || deviceId == "0" ? NewGuid() : deviceId;
}

void SdkWrapper::ReportEvent(const std::string& eventName, const ReportParams* customParams,
                             const std::string& reportChannel) {
    std::string text;
    // Null leaves the text empty, so the host can tell it from "{}". The literal is needed because
    // a default-built value would dump as "null".
    if (customParams) text = customParams->empty() ? "{}" : customParams->dump();
    LOG.InfoFormat("SdkWrapper ReportEvent: {0}, {1}{2}", reportChannel, eventName, customParams ? ", " + text : "");
    InterfaceSDK::reportEvent(reportChannel, eventName, text);
}

void SdkWrapper::ReportEventOzra(const std::string& eventName, const ReportParams* customParams) {
    ReportEvent(eventName, customParams, CHANNEL_OZRA);
}

void SdkWrapper::ReportEventShuShu(const std::string& eventName, const ReportParams* customParams) {
    ReportEvent(eventName, customParams, CHANNEL_SHUSHU);
}

}  // namespace hx
