#include "player/save/player_data_context.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "app/base/logging/log_manager.h"
#include "app/util/storage.h"
#include "app/util/utils_cipher.h"
#include "build_settings.h"
#include "engine/core/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "player/records/player_info.h"
#include "player/save/record_check.h"
#include "player/save/record_json.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<PlayerDataContext>();

constexpr std::string_view DataName = "player_ctx_mxkp_{0}.dat";
constexpr std::string_view SessionKey = build_settings::SAVE_KEY;
constexpr protozero::pbf_tag_type CIPHER_TEXT_FIELD = 1;

std::string Wrap(const std::string& cipherText) {
    std::string bytes;
    protozero::pbf_writer(bytes).add_bytes(CIPHER_TEXT_FIELD, cipherText);
    return bytes;
}

std::string Unwrap(std::string_view bytes) {
    try {
        protozero::pbf_reader reader(bytes.data(), bytes.size());
        return reader.next(CIPHER_TEXT_FIELD, protozero::pbf_wire_type::length_delimited) ? reader.get_bytes() : "";
    } catch (const protozero::exception& error) {
        throw Error("The save file is cut short or damaged: {0}", error.what());
    }
}

/// JSON holds a carried item twice; in memory the card and the backpack must share one object.
void ShareWithBackpack(ObservableList<ItemPtr>& carried, const std::shared_ptr<BackpackInfo<ItemInfo>>& backpack) {
    if (!backpack) return;
    for (int index = 0; index < carried.Count(); ++index) {
        if (const ItemPtr entry = FindById(*backpack->items, carried[index]->id)) carried.Set(index, entry);
    }
}

void Relink(PlayerInfo& player) {
    for (const SharedList<CardPtr>& cards : {player.avatars, player.cards}) {
        if (!cards) continue;
        for (const CardPtr& card : *cards) {
            ShareWithBackpack(*card->cardItems, player.backpackRemains);
            ShareWithBackpack(*card->consumables, player.backpackConsumables);
        }
    }
}

}  // namespace

std::shared_ptr<PlayerInfo> PlayerDataContext::Load() const {
    const std::filesystem::path path = DataPath();
    if (!std::filesystem::exists(path)) return nullptr;
    const std::string bytes = ReadFile(path);
    try {
        std::shared_ptr<PlayerInfo> player = Decode(bytes);
        CheckSavedRecord(*player);
        return player;
    } catch (const std::exception& error) {
        throw Error("Cannot load the save file {0}: {1}. It is left as it was; move it away to begin anew.",
                    path.string(), error.what());
    }
}

bool PlayerDataContext::Save(PlayerInfo& playerInfo, bool saveRandomProgress) const {
    if (saveRandomProgress) playerInfo.SaveRandomSeedProgress();
    const std::string bytes = Encode(playerInfo);
    try {
        WriteFileSafely(DataPath(), bytes);
        return true;
    } catch (const std::exception& error) {
        LOG.ErrorFormat("Error saving data: {0}", error.what());
        return false;
    }
}

void PlayerDataContext::ClearData(bool isClearStorage) {
    std::filesystem::remove(DataPath());
    if (isClearStorage) PreferencesStorage::Instance().DeleteAll();
}

std::string PlayerDataContext::Encode(PlayerInfo& playerInfo) { return Seal(WriteJson(Field::Of(playerInfo))); }

std::string PlayerDataContext::Seal(std::string_view text) { return Wrap(Utils::EncryptAES(text, Key())); }

std::shared_ptr<PlayerInfo> PlayerDataContext::Decode(std::string_view bytes) {
    return FromJson(Utils::DecryptAES(Unwrap(bytes), Key()));
}

std::shared_ptr<PlayerInfo> PlayerDataContext::FromJson(std::string_view text) {
    // Every save that the game writes has these; without them a start would quietly begin anew, or drop the journey.
    static constexpr std::array<std::string_view, 9> REQUIRED{
        "id", "hasProgress", "currentStageId", "stages", "avatars", "cards", "lineups", "energy", "coin",
    };
    if (text.empty()) throw Error("The save holds no record");
    auto player = std::make_shared<PlayerInfo>();
    ReadJson(Field::Of(*player), text, REQUIRED);
    Relink(*player);
    if (player->stages) std::ranges::for_each(*player->stages, &StageInfo::ClampDifficulties);
    return player;
}

std::filesystem::path PlayerDataContext::DataPath() {
    return Engine::Current().GetPlatform().DataFolder() / Format(DataName, DeviceId.empty() ? "0" : DeviceId);
}

std::string PlayerDataContext::Key() { return std::string(SessionKey) + DeviceId; }

}  // namespace hx
