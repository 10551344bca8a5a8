/*
 * Checks that EarlyPixels gives the same pixels, or the same error, on a first and on a second
 * Take.
 */
#include "engine/render/compressed_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace hx {
namespace {

TEST(EarlyPixelsTest, HandsOverThePixelsUnpackedAheadAndThenUnpacksAnew) {
    Image32 picture(Int2(6, 4), COLOR_CLEAR);
    // The 96 bytes are all different, so a swapped channel or row cannot pass unseen.
    for (size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = static_cast<uint8_t>(i);
    const EarlyPixels early(std::make_shared<CompressedImage>(CompressedImage::Of(picture)));
    for (int take = 0; take < 2; ++take) {
        const Image32 taken = early.Take();
        EXPECT_EQ(taken.size, picture.size) << take;
        EXPECT_EQ(taken.bytes, picture.bytes) << take;
    }
}

TEST(EarlyPixelsTest, ADamagedPictureThrowsEachTime) {
    CompressedImage damaged = CompressedImage::Of(Image32(Int2(8), COLOR_WHITE));
    // Flipping the last byte's bits keeps the length and spoils only the content.
    damaged.bytes.back() = static_cast<char>(~damaged.bytes.back());
    const EarlyPixels early(std::make_shared<CompressedImage>(damaged));
    // The second round shows that the error is not used up by the first.
    for (int take = 0; take < 2; ++take) EXPECT_THAT([&] { early.Take(); }, ThrowsError("is damaged")) << take;
}

}  // namespace
}  // namespace hx
