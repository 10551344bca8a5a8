#include "fuzz/targets/fuzz_targets.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "battle/base/formula/expression.h"
#include "battle/base/formula/expression_helper.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/constant_template.h"
#include "config/journey/battle_event_template.h"
#include "config/table_codec.h"
#include "driver/game_driver.h"
#include "driver/script.h"
#include "engine/assets/asset.h"
#include "engine/assets/bundle.h"
#include "engine/core/bytes.h"
#include "engine/core/data_node.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/text/rich_text.h"
#include "player/records/player_info.h"
#include "player/save/player_data_context.h"
#include "player/save/record_json.h"

namespace hx {
namespace {

template <class Read>
void Attempt(Read read) {
    try {
        read();
    } catch (const std::exception&) {
        return;  // a refusal is a good answer to bad input
    }
}

/// Between them these rows have every kind of column.
void ReadTable(std::string_view bytes) {
    Attempt([&] { TableCodec::DecodeRows<RoleTemplate>(bytes); });
    Attempt([&] { TableCodec::DecodeRows<SkillTemplate>(bytes); });
    Attempt([&] { TableCodec::DecodeRows<BattleEventTemplate>(bytes); });
    ConstantTemplate constants;
    TableCodec::DecodeRow(bytes, constants);
}

void ReadFormula(std::string_view text) { ExpressionHelper::TryEvaluateReference(text)->GetValue(); }

/// Booting takes long, so one game serves every input of a run.
GameDriver& Game() {
    static GameDriver* const game = new GameDriver();
    return *game;
}

/// The bytes as they stand are refused by the cipher almost always, so they are also read as the text that a save
/// holds: the whole reader then runs past the cipher.
void ReadSave(std::string_view bytes) {
    Attempt([&] { PlayerDataContext::Decode(bytes); });
    PlayerDataContext::Decode(PlayerDataContext::Seal(bytes));
}

/// What loads must also save, and load again as the same record.
void ReadSaveJson(std::string_view text) {
    const auto player = PlayerDataContext::FromJson(text);
    const std::string saved = WriteJson(Field::Of(*player));
    try {
        if (WriteJson(Field::Of(*PlayerDataContext::Decode(PlayerDataContext::Encode(*player)))) == saved) return;
    } catch (const std::exception&) {
        // refusing what was written is the fault sought
    }
    std::abort();
}

/// Plays on from a record as a save, until a fight runs. A start that refuses the save is a good answer; an error
/// logged after a start that took it is what is sought, as are a crash and a hang.
void PlaySave(std::string_view text) {
    GameDriver& game = Game();
    WriteFileSafely(PlayerDataContext::DataPath(), PlayerDataContext::Seal(text));
    int errors = 0;
    const Log::Sink quiet = Log::SetSink([&](LogSeverity severity, std::string_view) {
        if (severity == LogSeverity::Error) ++errors;
    });
    game.Restart();
    std::istringstream script("autoplay fight");
    try {
        RunScript(game, script, "fuzz");
    } catch (const std::exception&) {
        ++errors;
    }
    Log::SetSink(quiet);
    if (errors > 0 && !game.HasQuit()) std::abort();
}

void ReadRichText(std::string_view text) {
    const RichText parsed = ParseRichText(text);
    if (parsed.styles.size() != parsed.characters.size()) std::abort();
    for (const CharacterStyle& style : parsed.styles) {
        if (style.link >= std::ssize(parsed.links) || style.sprite >= std::ssize(parsed.sprites)) std::abort();
    }
}

/// The bytes as a manifest's body, wrapped with the checksum that lets its reader at them.
std::string SealManifest(std::string_view body) {
    const std::string empty = Manifest{}.Encode();
    ByteReader wrapping(empty);
    ByteWriter writer;
    writer.Write(wrapping.Read<uint32_t>());
    writer.Write(Crc32(body));
    writer.WriteText(body);
    return writer.Take();
}

void ReadBundle(std::string_view bytes) {
    Attempt([&] { Manifest::Decode(bytes); });
    Attempt([&] { Manifest::Decode(SealManifest(bytes)); });
    for (const std::string_view asset : DecodeBundle(bytes)) DataNode::Decode(asset);
}

/// One asset of a bundle that passed its checksum: the kind on the first line, as the manifest names it, then the
/// asset's bytes. What it refers to comes from the real package.
void ReadAsset(std::string_view bytes) {
    const size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) return;
    const detail::AssetDecoder decode = detail::FindAssetDecoder(bytes.substr(0, lineEnd));
    if (!decode) return;
    Game();
    const auto copy = std::make_shared<const std::string>(bytes.substr(lineEnd + 1));
    decode({"Assets/Package/Fuzz/input", *copy, copy});
}

}  // namespace

void RunFuzzTarget(std::string_view target, std::string_view bytes) {
    static const std::map<std::string_view, void (*)(std::string_view)> READERS{
        {"table", ReadTable},        {"formula", ReadFormula}, {"save", ReadSave},      {"save_json", ReadSaveJson},
        {"rich_text", ReadRichText}, {"bundle", ReadBundle},   {"save_play", PlaySave}, {"asset", ReadAsset},
    };
    const auto reader = READERS.find(target);
    if (reader == READERS.end()) throw Error("There is no fuzz target \"{0}\"", target);
    Attempt([&] { reader->second(bytes); });
}

}  // namespace hx
