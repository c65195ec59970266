/*
 * Loads skins from files written on the spot and checks the named entries that come out, the
 * errors for absent ones, entries added by code and the refusal of bad files. Most tests start
 * from the fixture skin; the bad-file test writes its own skin and atlas texts and loads them
 * headless in the same way. Fonts and drawables inside a style are compared by address with the
 * skin's own entries, so a style holding a copy would fail.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/skin/Drawables.h"

namespace tv::ui {
namespace {

using test::fixtureSkin;
using test::writeFixtureSkin;

TEST(Skin, ReadsEverySectionOfTheFile) {
    auto skin = fixtureSkin();
    EXPECT_FLOAT_EQ(skin->getColor("dark-gray").r, 0.25f);

    const LabelStyle& boxed = skin->get<LabelStyle>("boxed");
    EXPECT_EQ(boxed.font, &skin->getFont("default-font"));
    ASSERT_TRUE(boxed.fontColor.has_value());
    EXPECT_FLOAT_EQ(boxed.fontColor->g, 0.25f);
    EXPECT_EQ(boxed.background, &skin->getDrawable("padded"));
    // The fixture's default style names no background, and an entry left out stays a null pointer.
    EXPECT_FALSE(skin->get<LabelStyle>("default").background);

    const TextButtonStyle& button = skin->get<TextButtonStyle>("default");
    // This has to stop the test on failure, since the next lines read both optional colours and
    // reading an empty one is undefined.
    ASSERT_TRUE(button.downFontColor && button.disabledFontColor);
    EXPECT_FLOAT_EQ(button.downFontColor->r, 1.f);
    EXPECT_FLOAT_EQ(button.disabledFontColor->a, 1.f);  // an inline colour may leave out a
    EXPECT_FALSE(button.up);
    const TextButtonStyle& framed = skin->get<TextButtonStyle>("framed");
    // A style can name a tinted drawable just as it names an atlas region: "dim" comes from the
    // skin file's tinted section.
    EXPECT_EQ(framed.over, &skin->getDrawable("dim"));

    const ScrollPaneStyle& pane = skin->get<ScrollPaneStyle>("default");
    EXPECT_EQ(pane.vScrollKnob, &skin->getDrawable("white"));
    EXPECT_FALSE(pane.hScroll);
    EXPECT_EQ(skin->get<OptionsBoxStyle>("default").background, &skin->getDrawable("white"));

    // Fonts are measured headless.
    EXPECT_FLOAT_EQ(skin->getFont("default-font").capHeight(), 12.f);
    // Descent is measured down from the base line, so it is negative: the 'g' glyph hangs 4 below
    // it.
    EXPECT_FLOAT_EQ(skin->getFont("default-font").descent(), -4.f);
    // SkinGraphics::none leaves the metrics usable but loads no textures, neither font pages nor
    // the atlas page.
    EXPECT_FALSE(skin->getFont("default-font").hasPages());
    EXPECT_FALSE(skin->getAtlasTexture());
}

TEST(Skin, DrawablesCarryTheirSizesAndInsets) {
    auto skin = fixtureSkin();
    struct Case {
        const char* name;
        float left, right, top, bottom, minWidth, minHeight;
    };
    // The atlas lists split and pad as left, right, top, bottom. For "patch" the split 2, 3, 1, 2
    // gives a minimum of 2 + 3 = 5 by 1 + 2 = 3. For "padded" the split of 2 on each side gives 4
    // by 4, while its pad supplies the insets.
    const Case cases[] = {
        {"white", 0, 0, 0, 0, 1, 1},
        {"patch", 2, 3, 1, 2, 5, 3},    // insets are the split; minimum the borders
        {"padded", 4, 5, 6, 7, 4, 4},   // pad overrides the insets, not the minimum
        {"dim", 0, 0, 0, 0, 1, 1},      // tinted keeps its region's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawable& d = skin->getDrawable(c.name);
        EXPECT_FLOAT_EQ(d.getLeftWidth(), c.left);
        EXPECT_FLOAT_EQ(d.getRightWidth(), c.right);
        EXPECT_FLOAT_EQ(d.getTopHeight(), c.top);
        EXPECT_FLOAT_EQ(d.getBottomHeight(), c.bottom);
        EXPECT_FLOAT_EQ(d.getMinWidth(), c.minWidth);
        EXPECT_FLOAT_EQ(d.getMinHeight(), c.minHeight);
    }
    // The insets alone don't tell the kinds apart, so the types are checked too: a region with a
    // split becomes a nine patch, a tinted entry a tinted drawable.
    EXPECT_NE(dynamic_cast<const NinePatchDrawable*>(&skin->getDrawable("patch")), nullptr);
    EXPECT_NE(dynamic_cast<const TintedDrawable*>(&skin->getDrawable("dim")), nullptr);
}

TEST(Skin, AMissingEntryNamesItselfAndItsType) {
    auto skin = fixtureSkin();
    struct Case {
        std::function<void()> get;
        const char* type;
        const char* name;
    };
    // Entries are looked up by type and name together. "white" is both a colour and a drawable in
    // the fixture, yet asking for a ScrollPaneStyle of that name must still fail.
    const Case cases[] = {
        {[&] { skin->get<LabelStyle>("small"); }, "LabelStyle", "small"},
        {[&] { skin->getDrawable("menu-background"); }, "Drawable", "menu-background"},
        {[&] { skin->getFont("small-font"); }, "BitmapFont", "small-font"},
        {[&] { skin->get<ScrollPaneStyle>("white"); }, "ScrollPaneStyle", "white"},
        // The name exists, but under another type.
        {[&] { skin->get<Drawable>("default-font"); }, "Drawable", "default-font"},
    };
    for (const Case& c : cases) {
        try {
            c.get();
            // Reached only if the lookup returned without throwing. It records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.type), std::string::npos) << message;
            EXPECT_NE(message.find(c.name), std::string::npos) << message;
        }
    }
    // Unlike get, find answers a missing entry with null instead of an exception.
    EXPECT_EQ(skin->find<LabelStyle>("small"), nullptr);
}

TEST(Skin, AddedEntriesAreFoundAndAReplacedOneStaysValid) {
    auto skin = fixtureSkin();
    LabelStyle small = skin->get<LabelStyle>("default");
    skin->add("small", small);
    EXPECT_EQ(skin->get<LabelStyle>("small").font, small.font);

    // The type is spelled out so that the BaseDrawable is filed under Drawable, where getDrawable
    // looks for it.
    auto& first = skin->add<Drawable>("footerbutton-background", std::make_unique<BaseDrawable>());
    first.setLeftWidth(16.f);
    auto& second = skin->add<Drawable>("footerbutton-background", std::make_unique<BaseDrawable>());
    // Adding under a taken name redirects later lookups to the new object. The old one must live
    // on in the skin, because styles keep plain pointers to it; the read through `first` below
    // depends on that.
    EXPECT_EQ(&skin->getDrawable("footerbutton-background"), &second);
    EXPECT_FLOAT_EQ(first.getLeftWidth(), 16.f);  // still alive for whoever points at it

    // A second font over the same pages, scaled on its own.
    auto small_font = skin->getFont("default-font").sharingPages();
    // The scale belongs to the new font alone: its capitals become 12 x 0.8 = 9.6 high, while the
    // font it shares pages with stays at 12.
    small_font->setScale(0.8f);
    BitmapFont& added = skin->add<BitmapFont>("small-font", std::move(small_font));
    EXPECT_FLOAT_EQ(added.capHeight(), 12.f * 0.8f);
    EXPECT_FLOAT_EQ(skin->getFont("default-font").capHeight(), 12.f);
}

TEST(Skin, BadFilesAreRefusedNamingFileAndEntry) {
    struct Case {
        const char* what;
        std::string skin;
        std::string atlas;
        const char* expected[2];
    };
    const std::string atlas = test::kFixtureAtlas;
    // Each message must hold both expected parts. The region "big" runs from x 10 to 20 on a page
    // 16 wide, and the region "p" has side splits of 3 + 3 = 6 in a width of 4.
    const Case cases[] = {
        {"damaged json", "{\"atlas\": ", atlas, {"skin.json", "damaged JSON"}},
        {"unknown drawable", R"({"atlas": "skin.atlas", "fonts": {"f": {"file": "fonts/test.fnt"}},
            "LabelStyle": {"x": {"font": "f", "background": "nothing"}}})",
         atlas, {"LabelStyle \"x\"", "nothing"}},
        {"unknown colour", R"({"colors": {"c": "mauve"}})", atlas, {"colors \"c\"", "mauve"}},
        {"missing font file", R"({"fonts": {"f": {"file": "fonts/none.fnt"}}})", atlas, {"font \"f\"", "none.fnt"}},
        {"label without font", R"({"LabelStyle": {"x": {}}})", atlas, {"LabelStyle \"x\"", "font"}},
        {"region off the page", R"({"atlas": "skin.atlas"})",
         R"({"page": "page.png", "regions": {"big": {"x": 10, "y": 0, "width": 10, "height": 1}}})",
         {"skin.atlas", "region \"big\""}},
        {"split wider than region", R"({"atlas": "skin.atlas"})",
         R"({"page": "page.png", "regions": {"p": {"x": 0, "y": 0, "width": 4, "height": 4, "split": [3, 3, 0, 0]}}})",
         {"skin.atlas", "region \"p\""}},
        {"missing page", R"({"atlas": "skin.atlas"})", R"({"page": "gone.png", "regions": {}})",
         {"skin.atlas", "gone.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = writeFixtureSkin(c.skin, c.atlas);
        try {
            // The result is dropped because only the exception matters. An error of a type not
            // derived from std::runtime_error isn't caught here and fails the test.
            Skin::fromFile(path, SkinGraphics::none);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            for (const char* part : c.expected) EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
    EXPECT_THROW(Skin::fromAsset("data/no-such-skin.json", SkinGraphics::none), std::runtime_error);
}

}  // namespace
}  // namespace tv::ui
