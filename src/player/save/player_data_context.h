#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hx {

struct PlayerInfo;

/// The save file: the player's record as JSON, encrypted, inside a protocol-buffers byte array.
class PlayerDataContext {
public:
    /// Null when there is no file. Throws on a damaged one, or one that the tables cannot make sense of, and leaves it
    /// as it is.
    std::shared_ptr<PlayerInfo> Load();
    /// Once the start has filled in what the loaded record lacked: when the record would no longer save all that the
    /// file held, copies the file beside itself under a name that says so, and returns the copy's path. Call it before
    /// the first save. Throws when the copy cannot be made, as the next save would then lose the file for good.
    std::optional<std::filesystem::path> KeepIfChanged(PlayerInfo& player);
    /// Replaces the file in one step. A failed write is logged, leaves the previous save whole and returns false.
    bool Save(PlayerInfo& playerInfo, bool saveRandomProgress) const;
    /// Deletes the file, and with `isClearStorage` every preference too.
    static void ClearData(bool isClearStorage);

    /// The bytes of a save file.
    static std::string Encode(PlayerInfo& playerInfo);
    /// The bytes of a save file that holds this text, whatever it says.
    static std::string Seal(std::string_view text);
    /// The record in the bytes of a save file. Throws on anything malformed, and on a text that holds no whole record.
    static std::shared_ptr<PlayerInfo> Decode(std::string_view bytes);
    /// The record's text in the bytes of a save file, the first step of `Decode`.
    static std::string Decrypt(std::string_view bytes);
    /// The innermost step of `Decode`.
    static std::shared_ptr<PlayerInfo> FromJson(std::string_view text);

    static std::filesystem::path DataPath();
    static std::string Key();

    /// Goes into the file's name and the key, for a host that keeps one save for each device.
    static inline std::string DeviceId;

private:
    /// What the last `Load` read, for `KeepIfChanged`.
    std::string _loadedBytes;
    std::string _loadedText;
};

}  // namespace hx
