/*
 * Keeps the release functions in order of creation and runs them from the back.
 */
#include "app/base/singleton.h"

#include <vector>

namespace hx {
namespace {

std::vector<void (*)()>& Releasers() {
    static std::vector<void (*)()> releasers;
    return releasers;
}

}  // namespace

void SingletonBase::Track(Releaser release) {
    // A singleton that was released and made again is still listed, so its entry moves to the end.
    std::erase(Releasers(), release);
    Releasers().push_back(release);
}

void SingletonBase::ReleaseAll() {
    while (!Releasers().empty()) {
        const Releaser release = Releasers().back();
        // Removed before the call, so that a singleton made during the release is tracked behind
        // it and released next.
        Releasers().pop_back();
        release();
    }
}

}  // namespace hx
