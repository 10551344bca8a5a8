#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace hx {

class UIElement;

/// A few closed views, of any classes, kept for reuse.
class UIElementPool {
public:
    /// Takes out the first hidden view that was returned under the key, if there is one.
    Ref<UIElement> TryGet(std::string_view key);
    /// Logs an error and returns false when the pool is full.
    bool ReturnElement(UIElement& element, std::string key);

private:
    struct Entry {
        Ref<UIElement> element;
        std::string key;
    };

    static constexpr size_t MAX_SIZE = 10;
    std::vector<Entry> _pool;
};

}  // namespace hx
