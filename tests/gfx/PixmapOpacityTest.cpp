// Which parts of a picture are opaque: what lets the menus draw them without blending.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/gfx/Texture.h"

namespace tv {
namespace {

// A 3 x 5 picture, every pixel opaque but those of the rows listed (alpha 254).
Pixmap withTranslucentRows(const std::vector<int>& rows) {
    Pixmap p;
    p.width = 3;
    p.height = 5;
    p.rgba.assign(3 * 5 * 4, 255);
    for (int row : rows) p.rgba[(static_cast<std::size_t>(row) * 3 + 1) * 4 + 3] = 254;
    return p;
}

TEST(PixmapOpacity, OpaqueRowsAreTheRunBetweenTranslucentEdges) {
    struct Case {
        std::vector<int> translucent;
        std::pair<int, int> rows;
    };
    const Case cases[] = {
        {{}, {0, 5}},         // all
        {{0, 4}, {1, 4}},     // rounded corners top and bottom
        {{0, 1}, {2, 5}},     // only at the top
        {{4}, {0, 4}},        // only at the bottom
        {{2}, {0, 0}},        // a gap between opaque rows: no single run
        {{0, 1, 2, 3, 4}, {5, 5}},  // none
    };
    for (const Case& c : cases) {
        const Pixmap p = withTranslucentRows(c.translucent);
        EXPECT_EQ(p.opaqueRows(), c.rows) << c.translucent.size() << " translucent rows";
        EXPECT_EQ(p.isOpaque(), c.translucent.empty());
    }
    const Pixmap p = withTranslucentRows({2});
    EXPECT_TRUE(p.isOpaque(0, 3, 3, 2));
    EXPECT_FALSE(p.isOpaque(1, 2, 1, 1));
    EXPECT_TRUE(p.isOpaque(0, 2, 1, 1));  // the translucent pixel is the middle one
    EXPECT_THROW((void)p.isOpaque(2, 0, 2, 1), std::out_of_range);
}

}  // namespace
}  // namespace tv
