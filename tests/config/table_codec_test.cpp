#include "config/table_codec.h"

#include "config/battle/battle_attribute_template.h"
#include "config/journey/battle_event_template.h"
#include "config/journey/stage_template.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

const std::string MINUS_ONE = "\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01";
const std::string ONE_AND_A_HALF = "\0\0\0\0\0\0\xf8\x3f"s;

TEST(TableCodec, ReadsHandMadeBytes) {
    const std::string row = "\x08" + MINUS_ONE +    // ID
                            "\x12\x02hi"            // Name
                            "\x28\x05\x28\xac\x02"  // EventGroupIds, one by one
                            "\x2a\x02\x07\x08"      // and then packed
                            "\x98\x06\x01"          // the unknown field 99
                            "\xa5\x06wxyz";         // the unknown field 100, 32 bits wide
    const std::string file = "\x10\x01\x0a"s + static_cast<char>(row.size()) + row + "\x0a\0"s;

    const std::vector<StageTemplate> stages = TableCodec::DecodeRows<StageTemplate>(file);

    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0].ID, -1);
    EXPECT_EQ(stages[0].Name, "hi");
    EXPECT_THAT(stages[0].EventGroupIds, ElementsAre(5, 300, 7, 8));
    EXPECT_EQ(stages[1].ID, 0);
}

TEST(TableCodec, WritesNestedRowsAndLeavesDefaultsOut) {
    BattleEventTemplate battle;
    battle.Id = -1;
    battle.DropLimits.resize(2);
    battle.DropLimits[1].LimitNum = 3;
    battle.RecueRefreshDistances = {0, 1.5};

    const std::string bytes = TableCodec::EncodeRow(battle);

    EXPECT_EQ(bytes,
              "\x08" + MINUS_ONE + "\x12\0\x12\x02\x10\x03\x29"s + std::string(8, '\0') + "\x29" + ONE_AND_A_HALF);
    BattleEventTemplate read;
    TableCodec::DecodeRow(bytes + "\x2a\x08" + ONE_AND_A_HALF, read);
    EXPECT_EQ(read.DropLimits.at(1).LimitNum, 3);
    EXPECT_THAT(read.RecueRefreshDistances, ElementsAre(0, 1.5, 1.5));
}

TEST(TableCodec, RefusesDamagedBytes) {
    const std::vector<std::string> damaged = {
        "\x08",          // ends before its number
        "\x08\x80",      // ends within it
        "\x12\x05hi",    // a text longer than the row
        "\x0a\x01x",     // bytes where a number belongs
        "\x18\x01",      // a number where a double belongs
        "\x19\0\0"s,     // half a double
        "\x28\x80\x02",  // too large for the enumeration
        "\x0b",          // a wire type that does not exist any more
        "\0\0"s,         // field 0
    };
    for (const std::string& bytes : damaged) {
        BattleAttributeTemplate row;
        EXPECT_THAT([&] { TableCodec::DecodeRow(bytes, row); }, ThrowsError("Malformed table data"))
            << testing::PrintToString(bytes);
    }

    BattleEventTemplate battle;
    EXPECT_THAT([&] { TableCodec::DecodeRow("\x2a\x03xyz", battle); }, ThrowsError("Malformed table data"));
    EXPECT_THAT([] { TableCodec::SplitRows("\x0a\x05\x08"); }, ThrowsError("Malformed table data"));
}

}  // namespace
}  // namespace hx
