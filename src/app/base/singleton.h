#pragma once

#include <memory>

namespace hx {

/// What every `Singleton` shares: its two hooks, and a place on the list that `ReleaseAll` walks.
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
    virtual ~SingletonBase() = default;

    /// Releases every singleton that exists, newest first, so that the process can start the game afresh.
    static void ReleaseAll();

protected:
    using Releaser = void (*)();

    SingletonBase() = default;

    /// Runs once, when the instance is already reachable through `Instance()`.
    virtual void Init() {}
    /// Runs just before the instance is destroyed.
    virtual void OnRelease() {}

private:
    template <class T>
    friend class Singleton;

    static void Track(Releaser release);
};

/// Gives a plain class one process-wide instance, made on first use. Main thread only.
template <class T>
class Singleton : public SingletonBase {
public:
    /// The reference is good until `Release`: ask again rather than keep it.
    static T& Instance() {
        if (!instance) {
            instance = std::make_unique<T>();
            Track(&Release);
            static_cast<SingletonBase&>(*instance).Init();
        }
        return *instance;
    }

    static T& Initialize() { return Instance(); }

    /// Whether there is an instance, without making one.
    static bool Exists() { return instance != nullptr; }

    static void Release() {
        if (!instance) return;
        static_cast<SingletonBase&>(*instance).OnRelease();
        instance.reset();
    }

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace hx
