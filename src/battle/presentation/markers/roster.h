#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace hx {

/// The components of one kind that are shown now, in the order in which they were shown. Each adds itself when it is
/// enabled and takes itself off when it is disabled.
template <class T>
class Roster {
public:
    void Add(T& one) {
        Remove(one);
        _shown.emplace_back(one);
    }
    void Remove(const T& one) {
        std::erase_if(_shown, [&](const Ref<T>& listed) { return !listed || listed.Get() == &one; });
    }
    const std::vector<Ref<T>>& Shown() const { return _shown; }

private:
    std::vector<Ref<T>> _shown;
};

}  // namespace hx
