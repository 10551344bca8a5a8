#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/simulated_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "support/log_capture.h"

namespace hx {

/// A running engine on a simulated platform, with an empty package. A logged error that is not taken fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Returns false when the condition does not come true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);

    /// Ends the engine and starts another on the same data folder, as a new run of the program would.
    void RestartEngine();

    /// Makes the objects that a template describes.
    static Ref<GameObject> Build(const std::string& yaml, const Ref<Transform>& parent = nullptr);
    /// Puts a document into the package, as the packer would.
    static void AddDocument(const std::string& location, std::string_view kind, const std::string& yaml);

    LogCapture log;
    SimulatedPlatform platform;
    std::optional<Engine> engine;
};

/// Matches a callable that throws an Error whose message contains the text.
inline auto ThrowsError(const std::string& text) { return testing::ThrowsMessage<Error>(testing::HasSubstr(text)); }

}  // namespace hx
