#include <nlohmann/json.hpp>

#include "app/audio/audio_player_manager.h"
#include "app/base/assets/asset_manager.h"
#include "app/base/logging/log_manager.h"
#include "app/host/sdk_manager.h"
#include "app/host/sdk_wrapper.h"
#include "app/language/language_tools.h"
#include "engine/core/error.h"
#include "engine/scene/time.h"
#include "player/me.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<SdkManager>();

}  // namespace

// The services that read the player's record stand beneath it, so the record answers them here: the sound switches,
// the language of the texts, the login report and the time played.

void AudioPlayerManager::Init() {
    const PlayerInfo& player = *Me::Instance().Player;
    _isOpenAudio = player.isAudioOn;
    _isOpenMusic = player.isMusicOn;
}

void LanguageTools::ResetFontAsset() {
    _languageType = Me::Instance().Language;
    if (!fontConfig) fontConfig = AssetManager::Instance().LoadAssetSyncAsType<FontConfig>(FONT_CONFIG_PATH);
    if (!fontConfig) throw Error("There is no font configuration at {0}", FONT_CONFIG_PATH);

    currentFontConfig = &fontConfig->GetLanguageConfig(_languageType);
    currentFontConfig->LoadFont();
    ReadAheadFaces();
}

void SdkManager::DidLoginCallback(const std::string& result) {
    LOG.InfoFormat("[SdkManager].DidLoginCallback: {0}", result);
    const PlayerInfo* player = Me::TryGetPlayer();
    if (!player) return;
    const ReportParams params{{"id", player->id}};
    SdkWrapper::Instance().ReportEventOzra("login", &params);
}

void SdkManager::Update() {
    if (PlayerInfo* player = Me::TryGetPlayer()) player->AddGameTime(Time::Delta());
}

}  // namespace hx
