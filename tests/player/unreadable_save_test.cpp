/*
 * Damages the player's save in one way per case, then restarts the game and checks the refusal.
 * Each case holds a function that spoils the file at the path it is given and a phrase that the
 * error must contain. The test body is the same for all cases: save, spoil, note what stands at
 * the path, restart, compare.
 */
#include <functional>

#include <sys/stat.h>

#include "engine/core/files.h"
#include "player/save/player_data_context.h"
#include "support/player_test.h"

namespace hx {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// A save file that the game cannot read, made in place of the real one, and what the refusal says after its name.
struct Unreadable {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
    std::string told;
};

// GoogleTest finds this by the argument's type and prints the short name in place of the struct's
// raw bytes.
void PrintTo(const Unreadable& save, std::ostream* out) { *out << save.name; }

void Write(const std::filesystem::path& save, std::string_view bytes) {
    std::filesystem::remove(save);
    WriteFileSafely(save, bytes);
}

const std::vector<Unreadable> CASES{
    {"Empty", [](const auto& save) { Write(save, ""); }, "it is empty"},
    {"CutShort", [](const auto& save) { Write(save, ReadFile(save).substr(0, 40)); }, "it is cut short or damaged"},
    {"NoRecordInside",
     [](const auto& save) {
         // The braces list two characters, so the zero byte is kept; a plain literal would end at
         // it.
         Write(save, std::string{'\x0a', '\x00'});
     },
     "it holds no saved record"},
    {"UnderAnotherKey",
     [](const auto& save) {
         std::string bytes = ReadFile(save);
         // Flipping one bit leaves the length as it was, so the size cannot give the damage away.
         bytes.back() ^= 1;
         Write(save, bytes);
     },
     "it is damaged, or was saved by another build of the game"},
    {"RecordOfBytes", [](const auto& save) { Write(save, PlayerDataContext::Seal("{\"id\": \x01\x02}")); },
     "its record is damaged at byte"},
    {"Pipe",
     [](const auto& save) {
         // The path must be free, because mkfifo fails on an existing name. Opening a pipe that
         // has no writer would block a plain read.
         std::filesystem::remove(save);
         ASSERT_EQ(mkfifo(save.c_str(), 0600), 0);
     },
     "it is not a regular file"},
    {"EndlessDevice",
     [](const auto& save) {
         std::filesystem::remove(save);
         std::filesystem::create_symlink("/dev/zero", save);
     },
     "it is not a regular file"},
    {"FarTooLarge", [](const auto& save) { std::filesystem::resize_file(save, size_t{65} << 20); },
     "it is larger than 64 MB"},
};

class UnreadableSaveTest : public PlayerTest, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableSaveTest, IsRefusedAtOnceInPlainWordsThatNameIt) {
    // A first start writes nothing until something changes; the cases damage a save that the game wrote.
    me().Save();
    const std::filesystem::path save = PlayerDataContext::DataPath();
    GetParam().make(save);
    // symlink_status does not follow links, so the EndlessDevice case compares the link itself and
    // not the device behind it.
    const auto status = std::filesystem::symlink_status(save);

    EXPECT_THAT([this] { Restart(); },
                testing::ThrowsMessage<Error>(AllOf(HasSubstr(save.string()), HasSubstr(GetParam().told),
                                                    Not(HasSubstr("Parameter")), Not(HasSubstr("std::")),
                                                    Not(HasSubstr("json")), Not(HasSubstr("last read")))));
    EXPECT_EQ(std::filesystem::symlink_status(save).type(), status.type());
}

INSTANTIATE_TEST_SUITE_P(Saves, UnreadableSaveTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Unreadable>& info) { return info.param.name; });

}  // namespace
}  // namespace hx
