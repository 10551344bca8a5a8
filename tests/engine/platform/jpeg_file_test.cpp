/*
 * Saves a small picture as JPEG, checks the file's first and last markers and its size, then saves
 * to an impossible path.
 */
#include "engine/platform/jpeg_file.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace hx {
namespace {

TEST(JpegFileTest, WritesAWholeJpegFileAndSaysWhenItCannot) {
    const Image32 picture({36, 72}, Color{0.9f, 0.5f, 0.1f, 1});
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "hexmarch-picture.jpg";
    SaveJpeg(picture, file);

    const std::string bytes = ReadFile(file);
    // Stops the test here on a short file, as size() - 2 below would wrap round.
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8") << "the start of an image";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFF\xD9") << "and its end";
    EXPECT_LT(bytes.size(), picture.bytes.size()) << "it is compressed";

    // The parent of this path is a regular file, so nothing can be created in it.
    EXPECT_THROW(SaveJpeg(picture, file / "inside a file.jpg"), Error);
}

}  // namespace
}  // namespace hx
