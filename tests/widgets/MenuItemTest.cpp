#include <cmath>

#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "menus/widgets/MenuColumn.h"
#include "menus/widgets/MenuItem.h"
#include "ui/scene/Stage.h"

namespace tv {
namespace {

// Stage 400 x 300; the item at (100, 100), 100 wide and a hexagon's height, so that the
// hexagon fills it: vertices at its left and right middle and along its top and bottom.
class MenuItemFrames : public ::testing::Test {
protected:
    void SetUp() override {
        skin = test::fixtureSkin();
        item = std::make_unique<MenuItem>("PLAY", *skin);
        item->setBounds(100, 100, 100, 100 * MenuColumn::kHexHeightRatio);
        stage.addActor(*item);
        item->validate();
    }
    // Window coordinates (y down) of a point in the item.
    int wx(float x) const { return static_cast<int>(100 + x); }
    int wy(float y) const { return static_cast<int>(300 - (100 + y)); }

    std::unique_ptr<ui::Skin> skin;
    ui::Stage stage{400.f, 300.f};
    std::unique_ptr<MenuItem> item;
    ui::Actor elsewhere;
};

TEST_F(MenuItemFrames, HoverPressAndFocusDriveTheColoursAndThePulse) {
    enum class In { move, press, release, focus, unfocus };
    struct Frame {
        In input;
        float x, y;  // item coordinates
        float fill;  // grey level of the hexagon
        float text;  // grey level of the text
        bool pulsing;
    };
    const Frame frames[] = {
        {In::move, 2, 2, 1.f, 0.f, false},       // a corner of the rectangle: not the item
        {In::move, 50, 43, 0.75f, 0.f, true},    // over the hexagon
        {In::press, 50, 43, 0.75f, 0.f, true},
        {In::release, 50, 43, 0.75f, 0.f, true},
        {In::focus, 0, 0, 0.f, 1.f, true},        // focus wins over hover
        {In::move, 300, 10, 0.f, 1.f, true},      // pointer gone, focus stays
        {In::unfocus, 0, 0, 1.f, 0.f, false},
    };
    float lastPulse = 0.f;
    int row = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(row++));
        switch (f.input) {
            case In::move: stage.mouseMoved(wx(f.x), wy(f.y)); break;
            case In::press: stage.touchDown(wx(f.x), wy(f.y), 0, Buttons::LEFT); break;
            case In::release: stage.touchUp(wx(f.x), wy(f.y), 0, Buttons::LEFT); break;
            case In::focus: stage.setKeyboardFocus(item.get()); break;
            case In::unfocus: stage.setKeyboardFocus(&elsewhere); break;
        }
        stage.act(0.25f);
        EXPECT_FLOAT_EQ(item->fillColor().r, f.fill);
        EXPECT_FLOAT_EQ(item->textColor().r, f.text);
        if (f.pulsing) {
            EXPECT_GT(item->getPulseTime(), lastPulse);
            EXPECT_FLOAT_EQ(item->textColor().a, 1.f - 0.2f * std::abs(std::sin(2.f * item->getPulseTime())));
        } else {
            EXPECT_FLOAT_EQ(item->textColor().a, 1.f);
        }
        lastPulse = item->getPulseTime();
    }
    EXPECT_FLOAT_EQ(lastPulse, 5 * 0.25f);  // kept, never reset
}

TEST_F(MenuItemFrames, OnlyTheHexagonTakesThePointer) {
    const float h = 100 * MenuColumn::kHexHeightRatio;
    const float mid = h / 2;
    // The upper-left edge runs from (0, mid) to (25, h).
    const float edgeX = 25.f * (0.9f * h - mid) / (h - mid);
    struct Case {
        float x, y;
        bool hits;
    };
    const Case cases[] = {
        {50, mid, true},
        {1, 1, false}, {99, 1, false}, {1, h - 1, false}, {99, h - 1, false},  // the corners
        {0.5f, mid, true}, {99.5f, mid, true},                                 // next to the side vertices
        {50, h - 0.5f, true}, {50, 0.5f, true},                                // along the flat top and bottom
        {edgeX - 1, 0.9f * h, false}, {edgeX + 1, 0.9f * h, true},             // either side of a slanted edge
        {-1, mid, false}, {100, mid, false},                                   // outside the rectangle
    };
    for (const Case& c : cases) {
        EXPECT_EQ(item->hit(c.x, c.y, true) == item.get(), c.hits) << c.x << ", " << c.y;
    }
    item->setTouchable(ui::Touchable::disabled);
    EXPECT_EQ(item->hit(50, mid, true), nullptr);
    EXPECT_EQ(item->hit(50, mid, false), item.get());

    MenuItem never("NEW", *skin);  // never laid out: no hexagon yet
    EXPECT_FALSE(never.hexagon().has_value());
    EXPECT_EQ(never.hit(1, 1, true), nullptr);
}

TEST(HexagonShape, EvenOddRuleWithTheBoundingBoxFirst) {
    HexagonShape shape;
    const float xs[] = {2, 1, -1, -2, -1, 1};
    const float ys[] = {0, 2, 2, 0, -2, -2};
    for (int i = 0; i < 6; ++i) shape.setPoint(i, xs[i], ys[i]);
    EXPECT_FLOAT_EQ(shape.minX(), -2);
    EXPECT_FLOAT_EQ(shape.maxY(), 2);
    EXPECT_TRUE(shape.contains(0, 0));
    EXPECT_TRUE(shape.contains(1.9, 0.1));
    EXPECT_FALSE(shape.contains(1.9, 1.9));
    EXPECT_FALSE(shape.contains(3, 0));
    EXPECT_TRUE(shape.contains(0, -2));   // on the bottom edge: the half-open range counts it
    EXPECT_FALSE(shape.contains(0, 2));   // the top edge does not
    EXPECT_THROW(shape.setPoint(6, 0, 0), std::out_of_range);
}

struct Tile : ui::Widget {
    int layouts = 0;
    void layout() override { ++layouts; }
};

TEST(MenuColumn, TilesZigZagAroundTheCentreLine) {
    MenuColumn::setColumnWidth(300.f);
    MenuColumn column;
    Tile tiles[3];
    for (Tile& t : tiles) column.add(t);
    column.setSize(2000, 600);
    column.validate();
    const float s = 300.f, u = s / 33.f, w = 3 * s / 4 + u, h = s * MenuColumn::kHexHeightRatio, v = h / 4 + u;
    EXPECT_FLOAT_EQ(MenuColumn::tileWidth(), s);
    EXPECT_FLOAT_EQ(MenuColumn::step(), w);
    EXPECT_FLOAT_EQ(MenuColumn::lift(), v);
    const float left = (2000 - (2 * w + s)) / 2, y = (600 - h) / 2;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(tiles[i].getX(), left + i * w);
        EXPECT_FLOAT_EQ(tiles[i].getY(), i % 2 == 0 ? y + v : y - v);
        EXPECT_FLOAT_EQ(tiles[i].getWidth(), s);
        EXPECT_FLOAT_EQ(tiles[i].getHeight(), h);
        EXPECT_EQ(tiles[i].layouts, 1);
    }
    // Neighbours are H/2 + 2u apart vertically.
    EXPECT_FLOAT_EQ(tiles[0].getY() - tiles[1].getY(), h / 2 + 2 * u);

    // Too narrow for five tiles of the font's size: five then span width / 4.33 x (4 x 3/4 + 4/33 + 1).
    MenuColumn narrow;
    Tile one;
    narrow.add(one);
    narrow.setSize(1000, 400);
    narrow.validate();
    const float small = 1000 / MenuColumn::kNarrowDivisor;
    EXPECT_FLOAT_EQ(one.getWidth(), small);
    EXPECT_FLOAT_EQ(one.getX(), (1000 - small) / 2);  // one child: centred and lifted
    EXPECT_FLOAT_EQ(one.getY(), (400 - MenuColumn::tileHeight()) / 2 + MenuColumn::lift());
    EXPECT_NEAR((4 * MenuColumn::step() + small) / 1000, 0.952f, 0.001f);

    // Nothing changed: no second layout of the tiles.
    column.validate();
    EXPECT_EQ(tiles[0].layouts, 1);
}

}  // namespace
}  // namespace tv
