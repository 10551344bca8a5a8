/*
 * Turns the game's requests into static method calls on the connected host. The public methods
 * pass a log template, a host method name and string arguments to one helper, which logs, looks up
 * the host and forwards. The host sits in an engine service, so `Connect` has to come before the
 * other calls.
 */
#include "app/host/interface_sdk.h"

#include "app/base/logging/log_manager.h"
#include "engine/core/error.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<InterfaceSDK>();

constexpr std::string_view NAME = "InterfaceSDK";

struct HostConnection final : EngineService {
    std::shared_ptr<Host> plugin;
};

std::string Call(std::string_view logLine, std::string_view method, std::vector<std::string> arguments = {}) {
    // Logged before the host is looked up, so a call that then throws still leaves its line in the
    // log.
    LOG.InfoFormat(logLine, NAME);
    // The local shared pointer keeps the host alive through the call, even if `Connect` replaces
    // it meanwhile.
    const std::shared_ptr<Host> plugin = Engine::Service<HostConnection>().plugin;
    if (!plugin) throw Error("No host is connected to take {0}", method);
    return plugin->CallStatic(InterfaceSDK::HOST_CLASS, method, std::move(arguments));
}

}  // namespace

void InterfaceSDK::Connect(std::shared_ptr<Host> host) {
    LOG.InfoFormat("init. {0}", NAME);
    Engine::Service<HostConnection>().plugin = std::move(host);
}

void InterfaceSDK::login() { Call("login, {0}", "pullLogin"); }

void InterfaceSDK::reportEvent(const std::string& channel, const std::string& eventName,
                               const std::string& customParams) {
    Call("reportEvent, {0}", "reportEvent", {channel, eventName, customParams});
}

void InterfaceSDK::playAds(const std::string& eventName, const std::string& customParams) {
    Call("[Revive].playAds, {0}", "playAds", {eventName, customParams});
}

void InterfaceSDK::questionnaireSurvey(const std::string& language) {
    Call("questionnaireSurvey, {0}", "questionnaireSurvey", {language});
}

std::string InterfaceSDK::getDeviceId() { return Call("getDeviceId, {0}", "getDeviceId"); }

void InterfaceSDK::openURL(const std::string& uri) { Call("openURL, {0}", "openURL", {uri}); }

}  // namespace hx
