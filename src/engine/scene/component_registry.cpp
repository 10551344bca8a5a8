/*
 * Keeps the component factories in two indexes, by name and by class, which Insert fills together.
 */
#include "engine/scene/component_registry.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/text_utils.h"

namespace hx {
namespace {

struct Index {
    // The key is a view, so its characters must outlive the index, as the string literals of
    // REGISTER_COMPONENT do.
    std::unordered_map<std::string_view, ComponentRegistry::Entry> byName;
    std::unordered_map<std::type_index, ComponentRegistry::Factory> byType;
};

// Registrations run while statics are initialised, in no fixed order between source files. A
// static inside the function is ready for whichever comes first.
Index& Registered() {
    static Index index;
    return index;
}

}  // namespace

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    const auto found = Registered().byName.find(name);
    return found == Registered().byName.end() ? nullptr : &found->second;
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::type_info& type) {
    const auto found = Registered().byType.find(type);
    if (found == Registered().byType.end()) throw Error("{0} lacks its REGISTER_COMPONENT", TypeName(type));
    return found->second();
}

void ComponentRegistry::Insert(std::string_view name, Entry entry) {
    if (!Registered().byName.emplace(name, entry).second) throw Error("Two components are called {0}", name);
    // A class registered under a second name keeps its first factory here.
    Registered().byType.emplace(*entry.type, entry.create);
}

}  // namespace hx
