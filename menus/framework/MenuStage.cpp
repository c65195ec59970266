/*
 * Lays out the menu window as a header, a scrolling content pane and a footer, and carries the
 * state that changes with each screen. A screen change starts with setContent, which empties
 * everything; the new screen then sets its content, focusables, footer actions and help. Focus
 * changes come back through a listener that picks the help line, and keys go to the screen before
 * the navigator. The background is drawn in pieces around whatever covers it opaquely, so the bars
 * and declared content must really be opaque where they say so.
 */
#include "menus/framework/MenuStage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "input/devices/ControllerManager.h"
#include "menus/framework/FooterAction.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/framework/MenuScreen.h"
#include "platform/gfx/ShapeRenderer.h"
#include "ui/scene/ChangeListener.h"
#include "ui/scene/ClickListener.h"
#include "menus/widgets/MenuColumn.h"
#include "menus/widgets/MenuStageWidget.h"
#include "menus/widgets/ValueSelector.h"
#include "menus/widgets/SelectorValueLabel.h"
#include "platform/window/Application.h"
#include "menus/framework/MenuApp.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {

constexpr const char* kColumnWidthText = "WWWWWWWWWWWW";  // the menu column's width in the menu font
constexpr float kFramePadding = 8.f;  // pixels around the header's and footer's contents
constexpr float kDimmedAlpha = 0.3f;

struct Piece {
    float x, y, width, height;
};

// What is left of `from` outside `hole`: at most four pieces (below, above, left, right).
int subtract(const Piece& from, const Piece& hole, Piece* out) {
    const float x2 = from.x + from.width;
    const float y2 = from.y + from.height;
    const float hx = std::max(hole.x, from.x);
    const float hy = std::max(hole.y, from.y);
    const float hx2 = std::min(hole.x + hole.width, x2);
    const float hy2 = std::min(hole.y + hole.height, y2);
    // No overlap, or an empty hole: the piece survives whole.
    if (!(hx < hx2) || !(hy < hy2)) {
        out[0] = from;
        return 1;
    }
    int n = 0;
    // The pieces below and above take the full width and the side pieces just the hole's rows, so
    // none overlap. Cutting (20, 30, 40, 50) out of (0, 0, 100, 100) leaves 100x30 below, 100x20
    // above, 20x50 left and 40x50 right. A hole over the whole piece leaves none.
    if (hy > from.y) out[n++] = {from.x, from.y, from.width, hy - from.y};
    if (y2 > hy2) out[n++] = {from.x, hy2, from.width, y2 - hy2};
    if (hx > from.x) out[n++] = {from.x, hy, hx - from.x, hy2 - hy};
    if (x2 > hx2) out[n++] = {hx2, hy, x2 - hx2, hy2 - hy};
    return n;
}

// Whether actor, inside an ancestor drawn at alpha (none: the stage's root, at alpha 1), is
// drawn at full alpha.
bool drawnOpaque(const ui::Actor& actor, float alpha, const ui::Actor* ancestor) {
    // Alpha multiplies up the tree, so one half-transparent parent is enough to say no. The
    // ancestor's own colour is not counted; the caller has it in alpha already.
    for (const ui::Actor* a = &actor; a && a != ancestor; a = a->getParent()) {
        if (!a->isVisible()) return false;
        alpha *= a->getColor().a;
    }
    return alpha >= 1.f;
}

}  // namespace

// The menu background, drawn around the header and the footer rather than under them: their
// opaque bars hide it there, and a software renderer pays for every layer it fills.
class MenuStage::Backdrop : public ui::BaseDrawable {
public:
    Backdrop(ui::Actor& frame, std::array<const ui::Table*, 2> bars, const ui::Actor& contentArea)
        : frame_(frame), bars_(bars), contentArea_(contentArea) {}

    void setPicture(ui::Drawable* picture) {
        picture_ = picture;
        if (!picture) return;
        // Takes over the picture's insets and minimum size, so the frame is laid out as if it held
        // the picture itself.
        setPadding(picture->getTopHeight(), picture->getLeftWidth(), picture->getBottomHeight(),
                   picture->getRightWidth());
        setMinWidth(picture->getMinWidth());
        setMinHeight(picture->getMinHeight());
    }
    void setContentCovers(std::vector<const ui::Actor*> covers) { contentCovers_ = std::move(covers); }

    void draw(SpriteBatch& batch, float x, float y, float width, float height) override {
        if (!picture_) return;
        std::array<Piece, kMaxPieces> pieces{};
        // Each cut reads from pieces and writes to next, so giving up halfway leaves the last
        // complete set intact.
        std::array<Piece, kMaxPieces> next{};
        int count = 1;
        pieces[0] = {x, y, width, height};
        const auto cut = [&](Piece hole) {
            // A pixel's width in from each side: the cover is placed by sums that may round
            // otherwise than these, and a pixel drawn twice is better than one left out.
            hole = {hole.x + kMargin, hole.y + kMargin, hole.width - 2.f * kMargin, hole.height - 2.f * kMargin};
            // Also drops the empty areas that contentCoverArea returns, and negative ones from a
            // cover lying wholly outside the clip.
            if (!(hole.width > 0.f) || !(hole.height > 0.f)) return;
            int n = 0;
            for (int i = 0; i < count; ++i) {
                // A piece can split into four, so room for four is required before each one: at n
                // = 45 the cut is abandoned.
                if (n + 4 > kMaxPieces) return;  // too finely cut: this cover is drawn over
                n += subtract(pieces[i], hole, next.data() + n);
            }
            pieces = next;
            count = n;
        };
        const float alpha = batch.color().a;
        for (const ui::Table* bar : bars_) {
            // A bar that is missing its background, hidden or partly transparent lets the picture
            // show through and must not be cut out.
            if (!bar->getBackground() || !drawnOpaque(*bar, alpha, &frame_)) continue;
            const ui::Vec2f corner = bar->localToAscendantCoordinates(frame_, {0.f, 0.f});
            const ui::Rect area = bar->getBackground()->opaqueArea(x + corner.x, y + corner.y, bar->getWidth(),
                                                                   bar->getHeight());
            cut({area.x, area.y, area.width, area.height});
        }
        for (const ui::Actor* cover : contentCovers_) cut(contentCoverArea(*cover, alpha, x, y));
        // Nothing was cut, so the ordinary draw will do.
        if (count == 1 && pieces[0].x == x && pieces[0].y == y && pieces[0].width == width &&
            pieces[0].height == height) {
            picture_->draw(batch, x, y, width, height);
            return;
        }
        for (int i = 0; i < count; ++i) {
            const Piece& p = pieces[i];
            // The full rectangle goes along with each piece so that the part can be placed within
            // the whole picture.
            if (!picture_->drawPart(batch, x, y, width, height, p.x, p.y, p.width, p.height)) {
                picture_->draw(batch, x, y, width, height);  // cannot be cut: drawn whole, once
                return;
            }
        }
    }

private:
    static constexpr int kMaxPieces = 48;
    static constexpr float kMargin = 1.f;

    // The opaque part of an actor in the content, inside the content area that clips it.
    Piece contentCoverArea(const ui::Actor& cover, float alpha, float x, float y) const {
        // A cover that has been taken out of the content, or is fading, hides nothing.
        if (!cover.isDescendantOf(contentArea_) || !drawnOpaque(cover, alpha, &frame_)) return {};
        const ui::Rect area = cover.getOpaqueArea();
        if (area.empty()) return {};
        const ui::Vec2f corner = cover.localToAscendantCoordinates(frame_, {area.x, area.y});
        const ui::Vec2f clip = contentArea_.localToAscendantCoordinates(frame_, {0.f, 0.f});
        // Intersects the cover with the pane's visible area, since a scrolled widget may extend
        // beneath the bars.
        const float x0 = std::max(x + corner.x, x + clip.x);
        const float y0 = std::max(y + corner.y, y + clip.y);
        const float x1 = std::min(x + corner.x + area.width, x + clip.x + contentArea_.getWidth());
        const float y1 = std::min(y + corner.y + area.height, y + clip.y + contentArea_.getHeight());
        return {x0, y0, x1 - x0, y1 - y0};
    }

    ui::Actor& frame_;
    std::array<const ui::Table*, 2> bars_;
    const ui::Actor& contentArea_;
    // Not owned. The actors are dereferenced at every draw, so the list must be replaced before
    // they are destroyed; setContent empties it.
    std::vector<const ui::Actor*> contentCovers_;
    ui::Drawable* picture_ = nullptr;
};

MenuStage::MenuStage(MenuManager& manager, ui::Skin& skin, int width, int height)
    : ui::Stage(static_cast<float>(width), static_cast<float>(height)),
      manager_(manager),
      skin_(skin),
      title_("OPTIONS", skin, "default"),
      logo_(skin.find<ui::Drawable>("logo"), ui::Scaling::fit, ui::Align::right),
      helpLabel_("", skin, "small", manager.app().application().ppcX()) {
    root_.setFillParent(true);
    addActor(root_);
    root_.add(column_).expand().fill();

    header_.setBackground(skin.find<ui::Drawable>("black"));
    header_.pad(kFramePadding);
    header_.add(title_).expandX().left();
    header_.add(logo_).right();
    column_.add(header_).expandX().fillX().row();

    contentPane_ = std::make_unique<PatchedScrollPane>(&contentTable_, skin, "white");
    column_.add(*contentPane_).expand().fill().row();

    // As high as the header, whatever the footer holds.
    footer_ = std::make_unique<MatchingHeightTable>(header_);
    footer_->setBackground(skin.find<ui::Drawable>("black"));
    footer_->pad(kFramePadding);
    // The info line ticks inside whatever width the buttons leave it: a label's minimum width
    // is its whole text, which would widen the footer and push the title and buttons off the
    // window.
    footer_->add(helpLabel_).expandX().fillX().left().minWidth(0.f).prefWidth(0.f);
    for (PadButton b : kPadButtons) {
        // The button gets a question rather than an answer, so it can follow devices that come and
        // go.
        auto button = std::make_unique<FooterButton>(skin, b, [this] { return manager_.usesOnlyVirtualPad(); });
        // Hidden until setPadAction gives it an action.
        button->setVisible(false);
        footer_->add(*button).padLeft(kFramePadding);
        footerButtons_[ordinal(b)] = std::move(button);
    }
    column_.add(*footer_).expandX().fillX();
    // Made after the header, pane and footer, which it keeps references to.
    backdrop_ = std::make_unique<Backdrop>(root_, std::array<const ui::Table*, 2>{&header_, footer_.get()}, *contentPane_);
    // The picture comes before setBackground, so that its insets are there when the root takes
    // them over.
    backdrop_->setPicture(&skin.getDrawable("menu-background"));
    root_.setBackground(backdrop_.get());

    // The current screen has first refusal. The navigator is fetched for each key because it is
    // constructed from this stage and cannot exist yet.
    setKeyListener([this](int keycode) {
        if (currentScreen_ && currentScreen_->keyDown(keycode)) return true;
        return manager_.getNavigator().keyDown(keycode);
    });
    setFocusChangedListener([this](ui::Actor* focus) { showHelpFor(focus); });

    setOverscan(0.f);
    resize(width, height, true);
}

MenuStage::~MenuStage() = default;

// A new font scale makes sizes stale throughout the tree, so each descendant is marked and not
// just the path to the root.
void MenuStage::invalidateAll(ui::Actor& actor) {
    actor.invalidate();
    if (auto* group = dynamic_cast<ui::Group*>(&actor)) {
        for (ui::Actor* child : group->getChildren()) invalidateAll(*child);
    }
}

void MenuStage::resize(int width, int height, bool /*keepAspect*/) {
    ui::Stage::resize(width, height);
    // Fonts shrink with windows lower than the reference height but never grow beyond their own
    // size: half the reference height gives 0.5, twice gives 1.
    const float scale = std::min(static_cast<float>(height) / kFontReferenceHeight, 1.f);
    skin_.getFont("default-font").setScale(scale);
    skin_.getFont("small-font").setScale(kSmallFontFactor * scale);
    // Measured after the scale is set, or the columns would keep the width of the old font size.
    MenuColumn::setColumnWidth(skin_.getFont("default-font").textWidth(kColumnWidthText));
    // The margins are stored in pixels and have to be worked out again from the new size.
    setOverscan(overscan_);
    invalidateAll(root_);
    root_.invalidateHierarchy();
}

void MenuStage::draw() {
    if (skin_.hasGraphics()) ui::Stage::draw();
}

void MenuStage::drawOverlay(float alpha) {
    if (!skin_.hasGraphics()) return;
    // The stage's own renderer, in the stage's pixels as they are now (the window may have
    // been resized since the last frame).
    ShapeRenderer& shapes = ownShapeRenderer();
    shapes.setProjectionMatrix(glm::ortho(0.f, getWidth(), 0.f, getHeight(), -1.f, 1.f));
    shapes.setTransformMatrix(glm::mat4(1.f));
    shapes.begin(ShapeType::Filled);
    // Clamped, so a fade that overshoots its time stays within black and clear.
    shapes.setColor(0.f, 0.f, 0.f, std::clamp(alpha, 0.f, 1.f));
    shapes.rect(0.f, 0.f, getWidth(), getHeight());
    shapes.end();
}

// Order matters: the first entry gets the initial focus. Null is skipped, and duplicates are kept.
void MenuStage::addFocusable(ui::Actor* actor) {
    if (actor) focusables_.push_back(actor);
}

void MenuStage::setFocusables(const std::vector<ui::Actor*>* actors) {
    focusables_.clear();
    if (actors) addFocusables(*actors);
}

void MenuStage::addFocusables(const std::vector<ui::Actor*>& actors) {
    for (ui::Actor* a : actors) addFocusable(a);
}

// Lays the footer out at once, for callers that need the buttons' final places before the next
// draw.
void MenuStage::relayoutFooter() {
    footer_->invalidateHierarchy();
    footer_->validate();
}

// The action is not owned and must stay alive while it is set. Null hides the button and makes
// padButtonPressed ignore it.
void MenuStage::setPadAction(PadButton button, FooterAction* action) {
    footerActions_[ordinal(button)] = action;
    FooterButton& b = *footerButtons_[ordinal(button)];
    b.setAction(action);
    b.setVisible(action != nullptr);
    footer_->invalidateHierarchy();
}

void MenuStage::setPadEnabled(PadButton button, bool enabled) {
    // Changes the look alone; the action stays assigned.
    footerButtons_[ordinal(button)]->setAlpha(enabled ? 1.f : kDimmedAlpha);
}

void MenuStage::padButtonPressed(PadButton button) {
    // Goes through the button's click instead of running the action directly. The check is needed
    // because hidden buttons still exist.
    if (footerActions_[ordinal(button)]) footerButtons_[ordinal(button)]->click();
}

void MenuStage::setContentAlpha(float alpha) {
    contentAlpha_ = alpha;
    // Below full alpha, covers inside the pane no longer count as opaque, so the backdrop is drawn
    // beneath the fading content.
    contentPane_->setAlpha(alpha);
}

// The colour's own alpha is ignored: a transparent root would stop the bars from counting as
// opaque.
void MenuStage::setBackgroundColor(Color colour) { root_.setColor(colour.r, colour.g, colour.b, 1.f); }

void MenuStage::setTitle(const std::string& text) { title_.setText(text.empty() ? " " : text); }

// The actor is not owned. Null leaves the content empty.
void MenuStage::setContentWidget(ui::Actor* actor) {
    contentWidget_ = actor;
    contentTable_.clear();
    if (actor) contentTable_.add(*actor).expand().fill();
}

// Positive values move towards the end of the content. Does nothing while scrolling is off,
// although the navigator still calls it.
void MenuStage::scrollContentBy(float pixels) {
    if (scrollable_) contentPane_->setScrollY(contentPane_->getScrollY() + pixels);
}

void MenuStage::scrollIntoView(ui::Actor& actor, float margin) {
    // A value selector is not in the tree itself: its name label stands for its row.
    ui::Actor* shown = &actor;
    if (auto* selector = dynamic_cast<ValueSelector*>(&actor)) shown = &selector->getValueLabel();
    // Widgets outside the scrolled content need no scrolling and have no position in it.
    if (!scrollable_ || !shown->isDescendantOf(contentTable_)) return;
    // The position is read from the layout, which may be out of date after a change.
    getRoot().validate();
    const ui::Vec2f corner = shown->localToAscendantCoordinates(contentTable_, {0.f, 0.f});
    // Asks for a taller area around the widget: with a margin of 25, one 40 high at y = 300
    // becomes 275 to 365.
    contentPane_->scrollTo(corner.x, corner.y - margin, shown->getWidth(), shown->getHeight() + 2.f * margin);
}

void MenuStage::setScrollable(bool on) {
    scrollable_ = on;
    contentPane_->setScrollingDisabled(!on, !on);
}

void MenuStage::setContent(MenuScreen* screen) {
    // The focus goes first, while the old widgets are still in place. This may put up the old
    // screen's help, which is cleared further down.
    setKeyboardFocus(nullptr);
    contentTable_.clear();
    contentWidget_ = nullptr;
    focusables_.clear();
    // The help entries and focusables are plain pointers to the old screen's widgets and must not
    // outlast them here.
    widgetHelp_.clear();
    for (PadButton b : kPadButtons) {
        setPadAction(b, nullptr);
        setPadEnabled(b, true);
    }
    currentScreen_ = screen;
    // The old covers would otherwise still be consulted at the next draw.
    backdrop_->setContentCovers({});
    helpLabel_.setText("");
    setScrollable(true);
    contentPane_->setScrollY(0.f);
}

// Null means the current screen's own help, or an empty line when there is no screen.
void MenuStage::setHelpText(const std::string* text) {
    if (text) {
        helpLabel_.setText(*text);
    } else {
        helpLabel_.setText(currentScreen_ ? currentScreen_->helpText() : std::string());
    }
}

// Entries are appended, and the search takes the first match, so a second text for the same actor
// is not shown until setContent clears the list.
void MenuStage::setHelpTextOf(ui::Actor& actor, std::string text) { widgetHelp_.emplace_back(&actor, std::move(text)); }

void MenuStage::showHelpFor(ui::Actor* focus) {
    // The nearest registered actor wins, starting from the focus itself, so a text given to a
    // group serves its children. Registered text also beats the widget's own help.
    for (ui::Actor* a = focus; a; a = a->getParent()) {
        for (const auto& [actor, text] : widgetHelp_) {
            if (actor == a) {
                helpLabel_.setText(text);
                return;
            }
        }
    }
    // Casting a null focus gives null, which falls back to the screen's help.
    const auto* widget = dynamic_cast<const MenuStageWidget*>(focus);
    setHelpText(widget ? widget->getHelpText() : nullptr);
}

void MenuStage::setMainBackground(bool main) {
    mainBackground_ = main;
    backdrop_->setPicture(&skin_.getDrawable(main ? "menu-background" : "ingame-menu-background"));
    root_.setBackground(backdrop_.get());  // its insets may have changed
}

// Finds the rows, counted from the bottom, that the opaque bars do not hide; the second value is
// one past the last. Without graphics or opaque bars it is the whole height.
std::pair<int, int> MenuStage::rowsBetweenBars() {
    const int height = static_cast<int>(getHeight());
    std::pair<int, int> rows{0, height};
    if (!skin_.hasGraphics()) return rows;
    root_.validate();
    // The bar's opaque part in window pixels, where it is drawn opaque from side to side.
    const auto across = [&](const ui::Table& bar) -> std::optional<ui::Rect> {
        if (!bar.getBackground() || !drawnOpaque(bar, 1.f, nullptr)) return std::nullopt;
        const ui::Vec2f corner = bar.localToStageCoordinates({0.f, 0.f});
        const ui::Rect area = bar.getBackground()->opaqueArea(corner.x, corner.y, bar.getWidth(), bar.getHeight());
        // With overscan the bars stop short of the window's sides, so they hide no complete row.
        if (area.empty() || area.x > 0.f || area.x + area.width < getWidth()) return std::nullopt;
        return area;
    };
    // A pixel's row into each bar: the bars are placed by sums that may round otherwise.
    if (const auto header = across(header_)) rows.second = static_cast<int>(std::ceil(header->y)) + 1;
    if (const auto footer = across(*footer_)) rows.first = static_cast<int>(std::floor(footer->y + footer->height)) - 1;
    rows.first = std::clamp(rows.first, 0, height);
    // Keeps the end from falling below the start when the bars meet in a very low window.
    rows.second = std::clamp(rows.second, rows.first, height);
    return rows;
}

void MenuStage::setOpaqueContent(std::vector<const ui::Actor*> actors) { backdrop_->setContentCovers(std::move(actors)); }

void MenuStage::setOverscan(float value) {
    overscan_ = value;
    // A value of 1 leaves a tenth of the window free on each side: 128 and 72 pixels at 1280 by
    // 720.
    const float x = value * 0.1f * getWidth();
    const float y = value * 0.1f * getHeight();
    root_.pad(y, x, y, x);
}

}  // namespace tv
