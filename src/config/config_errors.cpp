/*
 * Turns failed checks on tables, keys and lists into an `Error` whose message carries the values
 * at fault. The functions named for throwing never return, so their callers need no path after
 * them. `LogMissingKey` only writes to the log and returns, which leaves its caller to go on
 * without the row.
 */
#include "app/base/logging/log_manager.h"
#include "config/battle/template_asset.h"
#include "config/config_single.h"
#include "config/fixed_list.h"
#include "config/generator_object.h"
#include "engine/core/error.h"

// The failures of the table templates, kept out of line so that their headers need no formatting code.

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger("ConfigErrors");

}  // namespace

void ThrowFixedListFull(size_t capacity) { throw Error("A fixed list holds at most {0} items", capacity); }

void ThrowFixedListIndex(size_t index, size_t size) { throw Error("Index {0} is outside a list of {1}", index, size); }

// Returns normally for 0 and above, so 0 is an accepted id.
void RequireNonNegativeId(int id) {
    if (id < 0) throw Error("Id[{0}] is less zero.", id);
}

namespace config_errors {

// Shared by the throwing and the logging form, so a missing key reads the same in both.
constexpr std::string_view MISSING_KEY = "{0} is not in {1}";

void ThrowNotBuilt(std::string_view manager) { throw Error("{0} is not built: its table did not load", manager); }

void ThrowDuplicateKey(std::string_view key, std::string_view manager) {
    throw Error("{0} is already in {1}", key, manager);
}

void ThrowMissingKey(std::string_view key, std::string_view manager) { throw Error(MISSING_KEY, key, manager); }

void LogMissingKey(std::string_view key, std::string_view manager) { LOG.ErrorFormat(MISSING_KEY, key, manager); }

void ThrowMissingRecord(std::string_view asset, int id) { throw Error("{0} Can't Find Data By Id: {1}", asset, id); }

// Raised by `Follow` when the pointer it is given is null.
void ThrowNullReference() { throw Error("A baked record was asked for a part that its row leaves empty"); }

}  // namespace config_errors
}  // namespace hx
