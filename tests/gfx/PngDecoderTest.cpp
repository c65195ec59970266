// The PNG decoder over the damaged pictures the fuzzer found: refused with a reason, the
// same way every time, and a picture whose data comes in chunks of which some are empty
// still decodes to its pixels.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/support/FileIO.h"
#include "platform/gfx/PngDecoder.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

const fs::path kFindings = fs::path(TORVANTA_SOURCE_DIR) / "tests" / "fuzz" / "findings" / "png_image";

std::vector<std::uint8_t> finding(const char* name) {
    auto bytes = readFileBytes(kFindings / name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

TEST(PngDecoder, ADamagedPictureIsRefusedWithOneReasonEveryTime) {
    for (const char* name : {"cut_off_pixel_data", "no_pixel_data", "zero_length_chunks"}) {
        const auto bytes = finding(name);
        std::string first;
        EXPECT_FALSE(decodePng(bytes, &first).has_value()) << name;
        EXPECT_FALSE(first.empty()) << name;
        for (int i = 0; i < 3; ++i) {
            std::string again;
            EXPECT_FALSE(decodePng(bytes, &again).has_value()) << name;
            EXPECT_EQ(again, first) << name;
        }
    }
    std::string why;
    EXPECT_FALSE(decodePng({}, &why).has_value());
    EXPECT_EQ(why, "not a PNG image");
}

TEST(PngDecoder, EmptyDataChunksBetweenTheOthersDecodeToThePicture) {
    const auto decoded = decodePng(finding("zero_length_idat_chunks"));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->height, 2);
    // Row 0 as stored; row 1 "sub"-filtered: each pixel adds the one to its left.
    const std::vector<std::uint8_t> expected{10, 20, 30, 255, 40, 50, 60, 255, 1, 1, 1, 255, 3, 3, 3, 255};
    EXPECT_EQ(decoded->rgba, expected);
}

}  // namespace
}  // namespace tv
