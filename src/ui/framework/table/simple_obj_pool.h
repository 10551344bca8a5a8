#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/text_utils.h"

namespace hx {

/// Keeps up to a number of idle items, and hands out the one last returned. Each callback may be empty.
template <class T>
class SimpleObjPool {
public:
    using Callback = std::function<void(const T&)>;

    /// `onRecycle` sees every returned item, and `dtor` those that the pool does not keep.
    explicit SimpleObjPool(int max, Callback onRecycle = {}, std::function<T()> ctor = {}, Callback dtor = {})
        : _size(max), _onRecycle(std::move(onRecycle)), _ctor(std::move(ctor)), _dtor(std::move(dtor)) {}

    T Get() {
        ++_usedCount;
        if (_stack.empty()) return _ctor ? _ctor() : T{};
        return Pop();
    }

    void Recycle(T item) {
        --_usedCount;
        if (_onRecycle) _onRecycle(item);
        if (std::ssize(_stack) < _size) {
            _stack.push_back(std::move(item));
        } else if (_dtor) {
            _dtor(item);
        }
    }

    /// Disposes of the idle items.
    void Purge() {
        while (!_stack.empty()) {
            const T item = Pop();
            if (_dtor) _dtor(item);
        }
    }

    std::string ToString() const {
        return Format("SimpleObjPool: item=[{0}], inUse=[{1}], restInPool=[{2}/{3}] ", TypeName(typeid(T)), _usedCount,
                      _stack.size(), _size);
    }

private:
    T Pop() {
        T item = std::move(_stack.back());
        _stack.pop_back();
        return item;
    }

    int _size;
    Callback _onRecycle;
    std::function<T()> _ctor;
    Callback _dtor;
    std::vector<T> _stack;
    int _usedCount = 0;
};

}  // namespace hx
