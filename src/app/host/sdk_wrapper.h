#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/base/singleton.h"
#include "engine/core/signal.h"

namespace hx {

/// The screen that the player entered last, which is reported when the game closes.
enum class ReportSceneViewType { None, Login, Mall, DaySelect, Formation, Shop, Battling, BattleEnd };

/// The parameters of a report: a JSON object whose keys keep their order.
using ReportParams = nlohmann::ordered_json;

/// What the game asks of the host: login, analytics, advertisements, the questionnaire, links and the device id.
/// Event names, keys and their order are a wire format. Results come back through `SdkManager`.
class SdkWrapper final : public Singleton<SdkWrapper> {
public:
    static constexpr const char* CHANNEL_OZRA = "ozra";
    static constexpr const char* CHANNEL_SHUSHU = "shushu";

    void Login();
    /// Null or empty parameters are sent as "".
    void PlayAds(const std::string& eventName, const ReportParams* customParams = nullptr);
    void QuestionnaireSurvey(const std::string& language);
    /// Opens the players' group page.
    void OpenDiscord();
    /// The host's id for the device, or a new random one each time it has none.
    std::string GetDeviceId();

    /// Null parameters are sent as "", empty ones as "{}".
    void ReportEvent(const std::string& eventName, const ReportParams* customParams = nullptr,
                     const std::string& reportChannel = "");
    void ReportEventOzra(const std::string& eventName, const ReportParams* customParams = nullptr);
    void ReportEventShuShu(const std::string& eventName, const ReportParams* customParams = nullptr);

    void EnterReportSceneViewType(ReportSceneViewType viewType) { _viewType = viewType; }

    void ReportOpenApp();
    void ReportGameStart();
    void ReportJourneyStart();
    /// This and the next need the battle scene.
    void ReportFirstFinishStage();
    void ReportJourneyOver(bool isWin);
    /// Sends nothing for a partner without a card, such as one freed in this very fight.
    void ReportPartnerDie(int64_t diePartnerId, int killerId);
    void ReportPartnerUpgrade();
    /// Sent by itself when the application quits.
    void ReportCloseApp();

protected:
    void Init() override;

private:
    ReportSceneViewType _viewType = ReportSceneViewType::None;
    Connection _quitting;
};

}  // namespace hx
