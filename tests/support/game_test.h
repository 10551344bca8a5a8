#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/game_driver.h"
#include "driver/widgets.h"
#include "support/log_capture.h"

namespace hx {

/// The real game with the real content, booted on a fresh save. A logged error that is not taken fails the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(DriverOptions options = {}) : game(std::move(options)) {}

    /// Plays the lines of a script.
    void Play(const std::string& script);

    LogCapture log;
    GameDriver game;
};

}  // namespace hx
