/*
 * Builds everything in the constructor, in an order the steps depend on: the skin's fonts and
 * column width first, then the frame's widgets, then the overlay's, then a layout pass that joins
 * the two. The join is an empty widget in the frame, whose laid-out rectangle becomes the bounds
 * of the overlay's table. Afterwards a caller only alternates act and draw, and reads the public
 * members to find where a widget landed. The gallery owns the widgets it creates, while stages and
 * tables refer to them by address.
 */
#pragma once
// A gallery of the menu widgets on the generated skin, laid out like a menu screen: header
// with title and logo; a zig-zag row of menu items with one focused; an options panel with
// a focused selector and a kit icon between rating stars; a scrolled list of table rows; a
// footer with its ticking info line and the four footer buttons. Keyboard focus is one
// actor per stage, so the panel and the kit sit on a second stage drawn over the first, in
// the place the first one keeps free for them. Needs a current GL context (the skin's
// textures). Used by the window test and the gallery bench.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "menus/widgets/AnimatedLabel.h"
#include "menus/widgets/FooterButton.h"
#include "menus/widgets/KitIcon.h"
#include "menus/widgets/MenuColumn.h"
#include "menus/widgets/MenuItem.h"
#include "menus/widgets/MenuStageServices.h"
#include "menus/widgets/OptionsPanel.h"
#include "menus/widgets/PatchedScrollPane.h"
#include "menus/widgets/RatingStars.h"
#include "platform/gfx/BitmapFont.h"
#include "platform/gfx/BitmapFontData.h"
#include "platform/gfx/Texture.h"
#include "ui/layout/Table.h"
#include "ui/scene/Stage.h"
#include "ui/skin/Drawables.h"
#include "ui/skin/Skin.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

namespace tv::test {

class MenuGallery : public MenuStageServices {
public:
    // 96 pixels to the inch, about 37.8 to the centimetre, so a line ticking at 2 cm a second
    // moves about 75.6 pixels a second.
    static constexpr float kPixelsPerCentimetre = 96.f / 2.54f;
    static constexpr int kListRows = 30;
    // An index into rows, where 0 is the header, so this is the row reading "14.  TEAM 14".
    static constexpr int kHighlightRow = 14;
    static constexpr float kMenuRowShare = 0.62f;  // of the window's width
    static constexpr const char* kTicker =
        "This help text is wider than the footer, so it stands still for three seconds and then "
        "ticks to the left at two centimetres a second, and starts over once it has passed.";

    struct Action : FooterAction {
        explicit Action(std::string text) : text_(std::move(text)) {}
        std::string label() const override { return text_; }
        void perform() override {}
        std::string text_;
    };

    MenuGallery(int width, int height)
        : frame(static_cast<float>(width), static_cast<float>(height)),
          overlay(static_cast<float>(width), static_cast<float>(height)),
          skin(ui::Skin::fromFile(std::filesystem::path(TORVANTA_ASSETS_DIR) / "data/uiskin.json")) {
        // Must come first: the builders below look up the small style and the menu background by
        // name, and measure tiles by the column width set here.
        setUpSkin(height);
        buildFrame();
        buildOverlay();
        layOut();
    }
    ~MenuGallery() override {
        // Members are destroyed in reverse order, widgets before stages, so the stages let go of
        // their actors while these still exist.
        frame.clear();
        overlay.clear();
    }

    // MenuStageServices for the widgets of the overlay.
    ui::Stage& getUiStage() override { return overlay; }
    ui::Skin& getSkin() override { return *skin; }
    // Null shows a single space instead of a text. The label is created in buildFrame, so this
    // must not be called earlier.
    void setHelpText(const std::string* text) override { info->setText(text ? *text : std::string(" ")); }
    float getPixelsPerCentimetreX() const override { return kPixelsPerCentimetre; }

    void act(float delta) {
        frame.act(delta);
        overlay.act(delta);
    }
    void draw() {
        // The overlay goes second so that its panel and kits lie over the frame's background.
        frame.draw();
        overlay.draw();
    }

    ui::Stage frame;
    ui::Stage overlay;
    // Declared ahead of the widgets, so that the fonts, styles and drawables they take from it
    // outlive them.
    std::unique_ptr<ui::Skin> skin;

    // Frame stage.
    ui::Table root, header, content, footer;
    std::unique_ptr<ui::Label> title;
    std::unique_ptr<ui::Image> logo;
    MenuColumn column;
    // Held by pointer, so an item keeps its address when the vector grows; the column was given a
    // reference to it.
    std::vector<std::unique_ptr<MenuItem>> items;
    ui::Widget placeholder;  // where the overlay's panel goes
    ui::Table list;
    std::vector<std::unique_ptr<ui::Label>> rows;
    std::unique_ptr<PatchedScrollPane> pane;
    std::unique_ptr<AnimatedLabel> info;
    // Declared before the buttons, which hold plain pointers to them, so the actions are destroyed
    // later. Both arrays are indexed by the pad button's value.
    std::array<std::unique_ptr<Action>, 4> actions;
    std::array<std::unique_ptr<FooterButton>, 4> footerButtons;

    // Overlay stage.
    ui::Table panelArea, kitRow;
    std::unique_ptr<OptionsPanel> panel;
    std::vector<std::unique_ptr<OptionEntry>> entries;
    // Not owned: the addresses of what the panel's addSelector returned, in the order of entries.
    std::vector<ValueSelector*> selectors;
    std::unique_ptr<KitIcon> homeKit, awayKit;
    std::unique_ptr<RatingStars> stars;

private:
    void setUpSkin(int height) {
        // As the menu stage does: the font at min(height / 800, 1), a small one at 0.8 of it.
        const float scale = std::min(static_cast<float>(height) / 800.f, 1.f);
        BitmapFont& font = skin->getFont("default-font");
        // At a height of 720 the scale is 0.9 and the small font's 0.72; at 1080 the cap holds
        // them at 1 and 0.8.
        font.setScale(scale);
        std::unique_ptr<BitmapFont> small = font.sharingPages();
        small->setScale(0.8f * scale);
        // The style below keeps a pointer to the font, so the skin takes ownership of it first and
        // the address stays good.
        BitmapFont& smallFont = skin->add<BitmapFont>("small-font", std::move(small));
        ui::LabelStyle smallStyle = skin->get<ui::LabelStyle>("default");
        smallStyle.font = &smallFont;
        skin->add<ui::LabelStyle>("small", smallStyle);
        Texture& bg = skin->add<Texture>(
            "menu-background", std::make_unique<Texture>(Texture::fromFile(std::filesystem::path(TORVANTA_ASSETS_DIR) /
                                                                           "gfx/menu_bg.png")));
        bg.setFilter(TextureFilter::Linear, TextureFilter::Linear);
        // The drawable can share the texture's name because the skin is asked by type as well as
        // by name.
        skin->add<ui::Drawable>("menu-background", std::make_unique<ui::TextureDrawable>(bg));
        GlyphLayout measure;
        // Measured after the font was scaled, so the column width follows the window's height up
        // to the cap.
        measure.setText(font.data(), "WWWWWWWWWWWW");
        MenuColumn::setColumnWidth(measure.width);
    }

    void buildFrame() {
        root.setFillParent(true);
        root.setBackground(&skin->getDrawable("menu-background"));
        frame.addActor(root);

        header.setBackground(&skin->getDrawable("black"));
        title = std::make_unique<ui::Label>("GALLERY", *skin);
        logo = std::make_unique<ui::Image>(&skin->getDrawable("logo"), ui::Scaling::none);
        header.add(*title).expandX().left().pad(8.f, 16.f, 8.f, 16.f);
        header.add(*logo).right().pad(4.f, 16.f, 4.f, 16.f);
        root.add(header).expandX().fillX().row();

        for (const char* text : {"PLAY\nFRIENDLY", "PLAY\nLEAGUE", "OPTIONS", "HOW TO\nPLAY", "CREDITS"}) {
            items.push_back(std::make_unique<MenuItem>(text, *skin));
            column.add(*items.back());
        }
        // The row's tiles as the column will size them: shrunk when five do not fit.
        const float columnWidth = kMenuRowShare * frame.getWidth();
        // The tile width is static, shared by all galleries, so one shrunk for an earlier window
        // would still stand; start again from the full width.
        MenuColumn::setTileWidth(MenuColumn::columnWidth());
        // Five tiles side by side span four steps and one whole tile. The local columnWidth is the
        // room for the row, 793.6 pixels at 1280, not MenuColumn's own width.
        if (4.f * MenuColumn::step() + MenuColumn::tileWidth() > columnWidth) {
            MenuColumn::setTileWidth(columnWidth / MenuColumn::kNarrowDivisor);
        }
        const float rowHeight = MenuColumn::tileHeight() + 2.f * MenuColumn::lift();
        content.add(column).width(columnWidth).height(rowHeight);

        for (int i = 0; i < kListRows; ++i) {
            // The order of the tests matters: rows 0 and 14 are even and would otherwise come out
            // as "alternate". Row 1 is "default", row 2 "alternate".
            const char* style = i == 0 ? "header" : i == kHighlightRow ? "highlight" : i % 2 == 0 ? "alternate" : "default";
            std::string text = i == 0 ? "POS  TEAM" : std::to_string(i) + ".  TEAM " + std::to_string(i);
            rows.push_back(std::make_unique<ui::Label>(text, *skin, style));
            list.add(*rows.back()).expandX().fillX().row();
        }
        pane = std::make_unique<PatchedScrollPane>(&list, *skin, "default");
        pane->setFadeScrollBars(false);
        // The 16 taken off are the 8 of padding above and below, so the pane's cell is just as
        // high as the menu row beside it.
        content.add(*pane).expandX().fillX().height(rowHeight - 16.f).pad(8.f).row();
        content.add(placeholder).colspan(2).expand().fill();
        root.add(content).expand().fill().row();

        footer.setBackground(&skin->getDrawable("black"));
        info = std::make_unique<AnimatedLabel>(kTicker, *skin, "small", kPixelsPerCentimetre);
        // With the long text's own width as preferred or minimum, the footer would grow past the
        // window; at zero the line gets only what the buttons leave.
        footer.add(*info).expandX().fillX().prefWidth(0.f).minWidth(0.f).pad(8.f, 16.f, 8.f, 16.f);
        const char* labels[4] = {"OK", "BACK", "EXIT", "CREDITS"};
        for (int i = 0; i < 4; ++i) {
            actions[static_cast<std::size_t>(i)] = std::make_unique<Action>(labels[i]);
            auto& button = footerButtons[static_cast<std::size_t>(i)];
            button = std::make_unique<FooterButton>(*skin, static_cast<PadButton>(i), [] { return false; });
            button->setAction(actions[static_cast<std::size_t>(i)].get());
            footer.add(*button).pad(0.f, 4.f, 0.f, 4.f);
        }
        root.add(footer).expandX().fillX();
        frame.setKeyboardFocus(items[1].get());
    }

    void buildOverlay() {
        // The panel reaches the overlay, the skin and the help line through this object, so the
        // skin and the info label must already exist.
        panel = std::make_unique<OptionsPanel>(*this);
        auto entry = [&](const char* name, std::vector<std::string> values) {
            entries.push_back(std::make_unique<OptionEntryOf<std::string>>(name, values,
                                                                            [](const std::string& s) { return s; }));
            // The entry is stored before the selector is made, since the selector refers to the
            // stored one and not to a local.
            selectors.push_back(&panel->addSelector(*entries.back()));
        };
        entry("game speed", {"SLOW", "NORMAL", "FAST"});
        entry("half length", {"3 MIN", "5 MIN", "10 MIN"});
        entry("radar", {"OFF", "SMALL", "LARGE"});
        selectors[0]->setSelectedIndex(1);
        selectors[1]->setSelectedIndex(0);
        selectors[2]->setSelectedIndex(2);

        homeKit = std::make_unique<KitIcon>(*skin);
        awayKit = std::make_unique<KitIcon>(*skin);
        TeamKit home, away;
        // Colours are alpha, red, green, blue from the top byte: 0xffd01010 is opaque with red 208
        // and green and blue 16.
        home.setColour(1, 0xffd01010u);
        home.setColour(2, 0xffffffffu);
        home.setColour(3, 0xff202020u);
        away.setColour(1, 0xff1040d0u);
        away.setColour(2, 0xffffd000u);
        away.setColour(3, 0xffffffffu);
        homeKit->setKit(home);
        awayKit->setKit(away);
        stars = std::make_unique<RatingStars>(*skin, 10);
        // The value is a share of all ten stars: 0.57 fills 5.7 of them, leaving the tenth empty.
        stars->setValue(57.f / 100.f);
        kitRow.add(*homeKit).pad(8.f);
        kitRow.add(*stars).pad(8.f);
        kitRow.add(*awayKit).pad(8.f);

        panelArea.align(ui::Align::topLeft);
        panelArea.add(*panel).left().row();
        panelArea.add(kitRow).left().padLeft(8.f);
        overlay.addActor(panelArea);
        overlay.setKeyboardFocus(selectors[1]);
    }

    void layOut() {
        // The placeholder has no position or size until the frame is laid out, so this has to
        // precede reading its corner.
        frame.getRoot().validate();
        const ui::Vec2f corner = placeholder.localToStageCoordinates({0.f, 0.f});
        // Both stages have the same size, so a point in the frame's coordinates is the same place
        // in the overlay.
        panelArea.setBounds(corner.x, corner.y, placeholder.getWidth(), placeholder.getHeight());
        overlay.getRoot().validate();
        // Scroll the list so that the highlighted row is in view.
        const ui::Label& row = *rows[kHighlightRow];
        // The row's position is relative to the list, which the first validate laid out; before
        // that it would scroll to nowhere useful.
        pane->scrollTo(row.getX(), row.getY(), row.getWidth(), row.getHeight());
        pane->updateVisualScroll();
        // Scrolling changes where the list lies in the pane, so lay out once more before anyone
        // reads a row's place.
        frame.getRoot().validate();
    }
};

}  // namespace tv::test
