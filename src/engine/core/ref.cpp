#include "engine/core/ref.h"

#include "engine/core/error.h"
#include "engine/core/text_utils.h"

namespace hx::detail {

void ThrowDeadReference(bool wasSet, const char* context) {
    // The compiler ends a template member's name with "[T = hx::Gate]".
    const std::string_view signature = context;
    const size_t first = signature.rfind("= ") + 2;
    const std::string type = ReplaceAll(signature.substr(first, signature.size() - first - 1), "hx::", "");
    throw Error(wasSet ? "Followed a reference to a destroyed {0}" : "Followed an empty reference to a {0}", type);
}

}  // namespace hx::detail
