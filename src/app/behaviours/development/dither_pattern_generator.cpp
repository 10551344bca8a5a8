/*
 * Computes a threshold from 0 to 63 for each cell of the matrix, turns it into a grey level and
 * saves the picture as a PNG, logging where it went.
 */
#include "app/behaviours/development/dither_pattern_generator.h"

#include "app/base/logging/log_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/image32.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<DitherPatternGenerator>();

constexpr int SIDE = 8;

/// The matrix is a 2 x 2 pattern nested in itself, with the finest level counting most.
int Threshold(int row, int column) {
    constexpr std::array<std::array<int, 2>, 2> PATTERN{{{0, 2}, {3, 1}}};
    int threshold = 0;
    // Each pass adds a base-4 digit, the finest level first and so the most significant. Row 0,
    // column 1 gives 2, then 8, then 32.
    for (int step = 1; step < SIDE; step *= 2) threshold = threshold * 4 + PATTERN[row / step % 2][column / step % 2];
    return threshold;
}

}  // namespace

REGISTER_COMPONENT(DitherPatternGenerator);

void DitherPatternGenerator::GenerateDitherPattern() {
    constexpr int COLOUR_CHANNELS = 3;
    Image32 picture({SIDE, SIDE}, COLOR_BLACK);
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            // Adding 1 and dividing by 65 keeps pure black and pure white out: threshold 0 becomes
            // grey 4, and 63 becomes 251.
            const double grey = (Threshold(row, column) + 1.0) / (SIDE * SIDE + 1);
            // Fills the three colour channels and leaves the fourth as the picture was created.
            std::fill_n(picture.Pixel(column, row), COLOUR_CHANNELS, RoundToInt(grey * UINT8_MAX));
        }
    }

    const std::filesystem::path path = Engine::Current().GetPlatform().DataFolder() / "dither_pattern_8x8.png";
    picture.SavePng(path);
    LOG.InfoFormat("Dither pattern saved to {0}", path.string());
}

}  // namespace hx
