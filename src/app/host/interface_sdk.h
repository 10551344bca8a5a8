#pragma once

#include <memory>
#include <string>

#include "app/host/host.h"

namespace hx {

/// The game's calls to the host. Answers come back through `SdkManager`.
class InterfaceSDK {
public:
    static constexpr const char* HOST_CLASS = "com.tovik.base.jni.GameCallJava";

    /// Sends the calls to `host` for as long as the engine runs. Without a host, a call throws.
    static void Connect(std::shared_ptr<Host> host);

    static void login();
    /// `customParams` is JSON, or "" for none.
    static void reportEvent(const std::string& channel, const std::string& eventName, const std::string& customParams);
    static void playAds(const std::string& eventName, const std::string& customParams);
    static void questionnaireSurvey(const std::string& language);
    static std::string getDeviceId();
    static void openURL(const std::string& uri);
};

}  // namespace hx
