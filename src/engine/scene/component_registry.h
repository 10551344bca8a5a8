#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace hx {

/// Makes components by the name that templates use, and by class for clones.
class ComponentRegistry {
public:
    using Factory = std::shared_ptr<Component> (*)();

    struct Entry {
        const std::type_info* type;
        Factory create;
    };

    template <class T>
    static bool Add(std::string_view name) {
        Insert(name, {&typeid(T), []() -> std::shared_ptr<Component> { return std::make_shared<T>(); }});
        return true;
    }

    /// Null for an unknown name.
    static const Entry* Find(std::string_view name);
    /// Throws for a class that is not registered.
    static std::shared_ptr<Component> Create(const std::type_info& type);

private:
    static void Insert(std::string_view name, Entry entry);
};

}  // namespace hx

/// Lets templates name a component, and clones copy it. Stands in the component's .cpp file.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool IS_REGISTERED_##Type = ::hx::ComponentRegistry::Add<Type>(#Type)
