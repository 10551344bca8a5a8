#include "fuzz/targets/fuzz_targets.h"

#include <cstdlib>
#include <map>

#include "battle/data/formula/expression.h"
#include "battle/data/formula/expression_helper.h"
#include "config/battle/role_template.h"
#include "config/battle/skill_template.h"
#include "config/constant_template.h"
#include "config/journey/battle_event_template.h"
#include "config/table_codec.h"
#include "engine/assets/bundle.h"
#include "engine/core/data_node.h"
#include "engine/text/rich_text.h"
#include "player/records/player_info.h"
#include "player/save/player_data_context.h"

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

void ReadSave(std::string_view bytes) { PlayerDataContext::Decode(bytes); }

/// What loads must also save.
void ReadSaveJson(std::string_view text) {
    if (const auto player = PlayerDataContext::FromJson(text)) PlayerDataContext::Encode(*player);
}

void ReadRichText(std::string_view text) {
    const RichText parsed = ParseRichText(text);
    if (parsed.styles.size() != parsed.characters.size()) std::abort();
    for (const CharacterStyle& style : parsed.styles) {
        if (style.link >= std::ssize(parsed.links) || style.sprite >= std::ssize(parsed.sprites)) std::abort();
    }
}

void ReadBundle(std::string_view bytes) {
    Attempt([&] { Manifest::Decode(bytes); });
    for (const std::string_view asset : DecodeBundle(bytes)) DataNode::Decode(asset);
}

}  // namespace

void RunFuzzTarget(std::string_view target, std::string_view bytes) {
    static const std::map<std::string_view, void (*)(std::string_view)> READERS{
        {"table", ReadTable},        {"formula", ReadFormula},    {"save", ReadSave},
        {"save_json", ReadSaveJson}, {"rich_text", ReadRichText}, {"bundle", ReadBundle},
    };
    const auto reader = READERS.find(target);
    if (reader == READERS.end()) throw Error("There is no fuzz target \"{0}\"", target);
    Attempt([&] { reader->second(bytes); });
}

}  // namespace hx
