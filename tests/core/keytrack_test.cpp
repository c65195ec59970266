/*
 * Checks the lookup of keyframes by time, and small helpers for colours and disposal. A
 * KeyframeSet holds the keys in time order; several KeyTracks refer to the same set, and each
 * remembers its own current key. The set therefore has to outlive its tracks.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/maths/ColorUtil.h"
#include "core/maths/KeyTrack.h"

namespace tv {
namespace {

// Static, so the returned reference stays valid and each call gives the same set.
const KeyframeSet& hopKeys() {
    static const KeyframeSet keys{{8, 0.f}, {9, 1.f / 6}, {10, 1.f / 3}, {11, 0.5f}};
    return keys;
}

TEST(KeyTrack, FindsLatestKeyNotAfterTime) {
    const KeyTrack track(hopKeys());
    struct Case {
        float t;
        int frame;
    };
    // A key holds from its own time until the next one: 0.2 lies between 1/6 and 1/3 and gives
    // frame 9. The last key holds without end, so 5 still gives 11.
    const Case cases[] = {{0.f, 8}, {0.1f, 8}, {1.f / 6, 9}, {0.2f, 9}, {1.f / 3, 10},
                          {0.4f, 10}, {0.5f, 11}, {5.f, 11}};
    for (const auto& c : cases) EXPECT_EQ(track.find(c.t).frame, c.frame) << "t = " << c.t;
}

TEST(KeyTrack, UpdateKeepsCurrentAndTracksShareKeys) {
    KeyTrack a(hopKeys());
    KeyTrack b(hopKeys());
    a.update(0.4f);
    b.update(0.05f);
    EXPECT_EQ(a.current().frame, 10);
    EXPECT_EQ(b.current().frame, 8);
    // Compares addresses: the tracks share the set and do not copy it.
    EXPECT_EQ(&a.keys(), &b.keys());
}

TEST(KeyTrack, NoKeyIsAnError) {
    const KeyTrack track(hopKeys());
    // Before the first key there is nothing to return, not even the first key itself.
    EXPECT_THROW(track.find(-0.01f), std::out_of_range);
    const KeyframeSet empty;
    EXPECT_THROW(KeyTrack(empty).find(1.f), std::out_of_range);
    KeyTrack updating(empty);
    EXPECT_THROW(updating.update(0.f), std::out_of_range);

    // Falling times are refused on construction, as is NaN, which has no place in an order.
    EXPECT_THROW(KeyframeSet({{1, 0.5f}, {2, 0.1f}}), std::invalid_argument);
    EXPECT_THROW(KeyframeSet({{1, std::nanf("")}}), std::invalid_argument);
}

TEST(KeyTrack, SingleKeyAndEqualTimes) {
    const KeyframeSet one{{3, 1.f}};
    EXPECT_EQ(KeyTrack(one).find(1.f).frame, 3);
    EXPECT_EQ(KeyTrack(one).find(100.f).frame, 3);
    EXPECT_THROW(KeyTrack(one).find(0.5f), std::out_of_range);
}

TEST(ColorUtil, UnpacksArgb) {
    const Color black = ColorUtil::toColor(0xff000000u);
    EXPECT_EQ(black.r, 0.f);
    EXPECT_EQ(black.g, 0.f);
    EXPECT_EQ(black.b, 0.f);
    EXPECT_EQ(black.a, 1.f);

    const Color c = ColorUtil::toColor(0x80ff8000u);
    // The bytes are alpha, red, green, blue from the top, each divided by 255: 0x80 is 128, and
    // 128 / 255 is about 0.502.
    EXPECT_EQ(c.r, 1.f);
    EXPECT_NEAR(c.g, 0.502f, 1e-3);
    EXPECT_EQ(c.b, 0.f);
    EXPECT_NEAR(c.a, 0.502f, 1e-3);

    // Each call returns its own value: an earlier result is not overwritten.
    const Color first = ColorUtil::toColor(0x11223344u);
    const Color second = ColorUtil::toColor(0xffffffffu);
    EXPECT_NEAR(first.r, 0x22 / 255.f, 1e-7);
    EXPECT_EQ(second.r, 1.f);
}

// Counts through a pointer, so the total can be read whatever happens to the object.
struct Resource {
    int* disposals;
    void dispose() { ++*disposals; }
};

TEST(ColorUtil, DisposesOnlyPresentResources) {
    int disposals = 0;
    Resource r{&disposals};
    ColorUtil::disposeIfPresent(&r);
    ColorUtil::disposeIfPresent(static_cast<Resource*>(nullptr));
    auto owned = std::make_unique<Resource>(Resource{&disposals});
    ColorUtil::disposeIfPresent(owned);
    ColorUtil::disposeIfPresent(std::unique_ptr<Resource>());
    // Four calls, two of them with an object; null pointers of either kind are skipped.
    EXPECT_EQ(disposals, 2);
}

}  // namespace
}  // namespace tv
