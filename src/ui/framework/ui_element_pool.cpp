/*
 * Holds closed views in a small vector until UIManager asks for one by class name, first come
 * first served, and takes each one out as it hands it over.
 */
#include "ui/framework/ui_element_pool.h"

#include <algorithm>

#include "app/base/logging/log_manager.h"
#include "ui/framework/ui_element.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<UIElementPool>();

}  // namespace

Ref<UIElement> UIElementPool::TryGet(std::string_view key) {
    const auto found = std::ranges::find_if(
        _pool, [&](const Entry& entry) { return entry.key == key && entry.element && entry.element->CanShow(); });
    if (found == _pool.end()) return nullptr;
    Ref<UIElement> element = found->element;
    _pool.erase(found);
    return element;
}

bool UIElementPool::ReturnElement(UIElement& element, std::string key) {
    // Entries whose views were destroyed go first, so that they do not use up any of the ten
    // places.
    std::erase_if(_pool, [](const Entry& entry) { return !entry.element; });
    if (_pool.size() >= MAX_SIZE) {
        LOG.ErrorFormat("$[UIElementPool] UI池已满，{0}入池未成功", element.Name());
        return false;
    }
    _pool.push_back({element, std::move(key)});
    return true;
}

}  // namespace hx
