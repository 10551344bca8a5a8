/*
 * Fills a source template with fixed names and a capacity and writes the result to the log, from
 * where it can be copied; no file is written.
 */
#include "app/behaviours/development/small_buff_generate_tool.h"

#include "app/base/logging/log_manager.h"
#include "engine/scene/component_registry.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<SmallBuffGenerateTool>();

constexpr int CAPACITY = 60;

/// Takes the namespace, the type, the capacity and the element's type.
constexpr std::string_view BUFFER_SOURCE = R"(namespace {0} {{
struct {1} {{
    static constexpr int Capacity = {2};
    {3}& operator[](int index) {{
        assert(index >= 0 && index < Capacity);
        return elements[index];
    }}
    std::array<{3}, Capacity> elements;
}};
}})";

}  // namespace

REGISTER_COMPONENT(SmallBuffGenerateTool);

void SmallBuffGenerateTool::Gen() {
    // The template itself is the format string, which is why its literal braces are doubled. The
    // element type fills two places.
    LOG.InfoFormat(BUFFER_SOURCE, "ECSBattle", "BattleAttributeContainer", CAPACITY, "BattleAttribute");
}

}  // namespace hx
