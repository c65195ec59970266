/*
 * Gives tv::loadIconImage files written on the spot: a small valid PNG, whose size and pixels are
 * compared, and files it cannot decode, for which the error must name the path. They share one
 * scratch folder, in which nothing may write missing.png, as that case needs its absence.
 */
#include "platform/window/IconLoader.h"

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path scratch(const char* name) {
    const fs::path dir = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "platform" / "icons";
    fs::create_directories(dir);
    return dir / name;
}

TEST(IconLoaderTest, DecodesAPngToRgbaRows) {
    // 2 x 3 pixels, three channels: the loader adds an opaque alpha.
    const std::vector<unsigned char> rgb = {
        255, 0, 0,   0, 255, 0,
        0, 0, 255,   10, 20, 30,
        1, 2, 3,     4, 5, 6,
    };
    const fs::path path = scratch("small.png");
    // The last argument is the row stride: 2 pixels of 3 bytes without padding.
    ASSERT_NE(stbi_write_png(path.c_str(), 2, 3, 3, rgb.data(), 2 * 3), 0);

    std::string error;
    const auto image = tv::loadIconImage(path, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 3);
    ASSERT_EQ(image->rgba.size(), 2u * 3u * 4u);
    // A decoded row is 2 x 4 = 8 bytes, so bytes 8 to 15 are the second row.
    const std::vector<std::uint8_t> secondRow(image->rgba.begin() + 8, image->rgba.begin() + 16);
    EXPECT_EQ(secondRow, (std::vector<std::uint8_t>{0, 0, 255, 255, 10, 20, 30, 255}));
}

TEST(IconLoaderTest, MissingOrDamagedFilesAreReported) {
    const fs::path damaged = scratch("damaged.png");
    // Opens with a PNG signature, so checking that alone would not reject it.
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n not really";
    const fs::path empty = scratch("empty.png");
    std::ofstream(empty, std::ios::binary).flush();
    for (const fs::path& path : {scratch("missing.png"), damaged, empty}) {
        SCOPED_TRACE(path.string());
        std::string error;
        EXPECT_FALSE(tv::loadIconImage(path, &error));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}

}  // namespace
