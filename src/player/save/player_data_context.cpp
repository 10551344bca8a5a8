/*
 * Turns the player's record into the bytes of a save file and back. Writing goes from JSON to AES
 * cipher text to a one-field protobuf message; reading undoes these steps in reverse, then joins
 * the items that cards and backpacks share and clamps the stage difficulties. Load also checks the
 * record and keeps the raw bytes and text in the object. KeepIfChanged uses them up to compare the
 * file with what the record would save now, so it must be called on the same object, before Save
 * replaces the file.
 */
#include "player/save/player_data_context.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "app/base/logging/log_manager.h"
#include "app/util/storage.h"
#include "app/util/utils_cipher.h"
#include "build_settings.h"
#include "engine/core/files.h"
#include "engine/core/text_utils.h"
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
/// A hundred times the save of a long career: a larger file is no save of this game.
constexpr size_t LARGEST_SAVE = size_t{64} << 20;

/// A start takes the seeded generators back to the places that they recorded last.
constexpr std::array<std::string_view, 3> RESTARTED_PLACES{
    "BattleRandom/progressSeed",
    "ShopRandom/progressSeed",
    "DropRandom/progressSeed",
};
/// Enough to find the damage by, and a line that a log can still show.
constexpr size_t MOST_CHANGES_TOLD = 12;

std::string Wrap(const std::string& cipherText) {
    std::string bytes;
    protozero::pbf_writer(bytes).add_bytes(CIPHER_TEXT_FIELD, cipherText);
    return bytes;
}

// Skips fields with another number or wire type. A missing field and an empty value are both
// refused, so the caller gets cipher text that is not empty.
std::string Unwrap(std::string_view bytes) {
    try {
        protozero::pbf_reader reader(bytes.data(), bytes.size());
        if (!reader.next(CIPHER_TEXT_FIELD, protozero::pbf_wire_type::length_delimited)) {
            throw Error("it holds no saved record");
        }
        std::string cipherText = reader.get_bytes();
        if (cipherText.empty()) throw Error("it holds no saved record");
        return cipherText;
    } catch (const protozero::exception&) {
        throw Error("it is cut short or damaged");
    }
}

/// JSON holds a carried item twice; in memory the card and the backpack must share one object.
void ShareWithBackpack(ObservableList<ItemPtr>& carried, const std::shared_ptr<BackpackInfo<ItemInfo>>& backpack) {
    if (!backpack) return;
    for (int index = 0; index < carried.Count(); ++index) {
        // The backpack's object replaces the card's own, so where the two copies differ the
        // backpack's wins; an item whose id the backpack lacks stays as the card had it.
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

std::shared_ptr<PlayerInfo> PlayerDataContext::Load() {
    // Cleared first, so that after a missing file or a failed load KeepIfChanged has nothing to
    // compare.
    _loadedBytes.clear();
    _loadedText.clear();
    const std::filesystem::path path = DataPath();
    if (!std::filesystem::exists(path)) return nullptr;
    constexpr std::string_view KEPT = "It is left as it was; move it away to begin anew.";
    std::string bytes;
    try {
        bytes = ReadFile(path, LARGEST_SAVE);
    } catch (const std::exception& error) {
        throw Error("{0}. {1}", error.what(), KEPT);
    }
    try {
        if (bytes.empty()) throw Error("it is empty");
        std::string text = Decrypt(bytes);
        std::shared_ptr<PlayerInfo> player = FromJson(text);
        CheckSavedRecord(*player);
        // Kept only once the checks have passed. The text is still the file's own, from before
        // CheckSavedRecord corrected the record, so a coin count of -5 in it stands against the 0
        // that would now be saved.
        _loadedBytes = std::move(bytes);
        _loadedText = std::move(text);
        return player;
    } catch (const std::bad_alloc&) {
        throw Error(
            "Cannot load the save file {0}: it is too large to read. It is left as it was; move it away to "
            "begin anew.",
            path.string());
    } catch (const std::exception& error) {
        throw Error("Cannot load the save file {0}: {1}. It is left as it was; move it away to begin anew.",
                    path.string(), error.what());
    }
}

std::optional<std::filesystem::path> PlayerDataContext::KeepIfChanged(PlayerInfo& player) {
    // Empty when no load succeeded or an earlier call took the text. FromJson refuses an empty
    // text, so a successful load never looks like this.
    if (_loadedText.empty()) return std::nullopt;
    const std::vector<std::string> changes =
        FindChanges(std::exchange(_loadedText, {}), WriteJson(Field::Of(player)), RESTARTED_PLACES, MOST_CHANGES_TOLD);
    const std::string bytes = std::exchange(_loadedBytes, {});
    if (changes.empty()) return std::nullopt;

    const std::filesystem::path path = DataPath();
    std::filesystem::path kept;
    // Finds the first free number: with .damaged-1 already there, the second pass settles on
    // .damaged-2, and earlier copies are not overwritten.
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number) {
        kept = path.string() + Format(".damaged-{0}", number);
    }
    try {
        WriteFileSafely(kept, bytes);
    } catch (const std::exception& error) {
        throw Error(
            "Cannot load the save file {0}: part of it cannot be used, and no copy of it can be kept: {1}. It "
            "is left as it was; move it away to begin anew.",
            path.string(), error.what());
    }
    LOG.WarnFormat("The save file {0} held what the game cannot use, at {1}; the file as it was is kept as {2}",
                   path.string(), Join(changes, ", "), kept.string());
    return kept;
}

bool PlayerDataContext::Save(PlayerInfo& playerInfo, bool saveRandomProgress) const {
    // Runs before Encode, so that what it changes in the record is part of the JSON.
    if (saveRandomProgress) playerInfo.SaveRandomSeedProgress();
    // Stands outside the try: a failure to encode goes to the caller, while a failed write is
    // logged and returns false.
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
    // A missing file is no error here; another failure throws, and the preferences are then left
    // as they were.
    std::filesystem::remove(DataPath());
    if (isClearStorage) PreferencesStorage::Instance().DeleteAll();
}

std::string PlayerDataContext::Encode(PlayerInfo& playerInfo) { return Seal(WriteJson(Field::Of(playerInfo))); }

std::string PlayerDataContext::Seal(std::string_view text) { return Wrap(Utils::EncryptAES(text, Key())); }

// Unlike Load, this runs no CheckSavedRecord and keeps nothing for KeepIfChanged.
std::shared_ptr<PlayerInfo> PlayerDataContext::Decode(std::string_view bytes) { return FromJson(Decrypt(bytes)); }

std::string PlayerDataContext::Decrypt(std::string_view bytes) {
    const std::string cipherText = Unwrap(bytes);
    try {
        return Utils::DecryptAES(cipherText, Key());
    } catch (const std::exception&) {
        throw Error("it is damaged, or was saved by another build of the game");
    }
}

std::shared_ptr<PlayerInfo> PlayerDataContext::FromJson(std::string_view text) {
    // Members that a save lacks keep what a new record has, and the start fills them in; but a text with none that
    // the record knows would quietly begin anew.
    auto player = std::make_shared<PlayerInfo>();
    if (text.empty() || ReadJson(Field::Of(*player), text) == 0) throw Error("The save holds no record");
    Relink(*player);
    if (player->stages) std::ranges::for_each(*player->stages, &StageInfo::ClampDifficulties);
    return player;
}

std::filesystem::path PlayerDataContext::DataPath() {
    // Without a DeviceId the name is player_ctx_mxkp_0.dat; with A1 it is player_ctx_mxkp_A1.dat.
    return Engine::Current().GetPlatform().DataFolder() / Format(DataName, DeviceId.empty() ? "0" : DeviceId);
}

// DeviceId is part of the key as well as the name, so it must be the same when a file is read as
// when it was written.
std::string PlayerDataContext::Key() { return std::string(SessionKey) + DeviceId; }

}  // namespace hx
