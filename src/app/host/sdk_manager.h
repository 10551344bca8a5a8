#pragma once

#include <string>

#include "app/base/singleton_mono.h"
#include "app/host/host.h"
#include "engine/core/signal.h"

namespace hx {

/// Receives the host's answers, which are addressed to the object named "SdkManager". Also counts the time played.
class SdkManager final : public SingletonMono<SdkManager>, public HostReceiver {
public:
    void OnHostMessage(std::string_view method, const std::string& argument) override;

    /// Reports the login with the player's id. This and `Update` read the player's record, which defines them.
    void DidLoginCallback(const std::string& result);
    /// "0" means that the advertisement earned its reward.
    void OnAdsRewarded(const std::string& rewardTag);
    void OnSurveyCompleted(const std::string& result);
    void OnPressReturnKey();

    /// The outcome of the last advertisement.
    bool IsAdsRewarded() const { return _isAdsRewarded; }

    Signal<bool> callbackAdsResult;
    Signal<std::string> callbackSurveyResult;
    /// The application is about to end; everything still exists.
    Signal<> quitting;

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    bool _isAdsRewarded = false;
};

}  // namespace hx
