/*
 * Shows one value of an OptionEntry as text and moves the selection through the entry while
 * stepping over skipped values. Selecting by value, by step or by a new entry ends in
 * setSelectedIndex, which applies the skip rule, updates the text and then fires the change.
 * setEntry measures with the style's font, so a valid style has to be in place first. It also
 * makes the texts once, to be read by index later, so texts_ and entry_ must be replaced together.
 */
#include "menus/widgets/OptionsBox.h"

#include <algorithm>
#include <stdexcept>

#include "platform/gfx/BitmapFont.h"
#include "ui/scene/Event.h"
#include "ui/scene/Stage.h"
#include "ui/skin/Drawable.h"
#include "ui/skin/Skin.h"

namespace tv {

const ui::OptionsBoxStyle& OptionsBox::checked(const ui::OptionsBoxStyle* style) {
    if (!style) throw std::invalid_argument("style cannot be null.");
    return *style;
}

ui::LabelStyle OptionsBox::labelStyleOf(const ui::OptionsBoxStyle& style) {
    ui::LabelStyle label;
    label.font = style.font;
    label.fontColor = style.fontColor;
    label.background = style.background;
    return label;
}

OptionsBox::OptionsBox(OptionEntry* entry, const ui::Skin& skin)
    : OptionsBox(entry, &skin.get<ui::OptionsBoxStyle>("default")) {}

// checked already runs in the initializer list, so a null style throws before any of its fields is
// read.
OptionsBox::OptionsBox(OptionEntry* entry, const ui::OptionsBoxStyle* style)
    : style_(checked(style)), text_("", labelStyleOf(checked(style))) {
    setStyle(style);
    setSize(getPrefWidth(), getPrefHeight());
    setAlignment(ui::Align::right);
    setEntry(entry);
    // Has to follow setEntry, because the setSelectedIndex call made there clears the flag.
    firstSelectionOpen_ = true;
}

void OptionsBox::setStyle(const ui::OptionsBoxStyle* style) {
    const ui::OptionsBoxStyle& s = checked(style);
    if (!s.font) throw std::invalid_argument("Missing LabelStyle font.");
    style_ = s;
    text_.setStyle(labelStyleOf(s));
    invalidateHierarchy();
}

void OptionsBox::setAlignment(int labelAlign, int lineAlign) {
    // A line is left- or right-aligned when the block is, else centred.
    int line = (lineAlign & ui::Align::left) ? ui::Align::left
               : (lineAlign & ui::Align::right) ? ui::Align::right
                                                 : ui::Align::center;
    text_.setAlignment(labelAlign, line);
    invalidate();
}

void OptionsBox::setEntry(OptionEntry* entry) {
    if (!entry) throw std::invalid_argument("items cannot be null.");
    entry_ = entry;
    selectedIndex_ = 0;
    const BitmapFont& font = *style_.font;
    const ui::Drawable* bg = style_.background;
    // With a cap height of 20 and a descent of -5 the text needs 30; background insets of 4 and 4
    // make that 38, and a background minimum height of 40 would raise it to 40.
    float height = font.capHeight() - 2.f * font.descent();
    if (bg) height = std::max(bg->getTopHeight() + bg->getBottomHeight() + height, bg->getMinHeight());
    itemHeight_ = height;
    texts_.clear();
    for (int i = 0; i < entry->size(); ++i) texts_.push_back(entry->toText(entry->get(i)));
    reserveTextWidth(texts_);
    setSelectedIndex(0);
    invalidateHierarchy();
}

void OptionsBox::reserveTextWidth(const std::vector<std::string>& texts) {
    float widest = 0.f;
    for (const std::string& t : texts) {
        measure_.setText(style_.font->data(), t);
        widest = std::max(widest, measure_.width);
    }
    if (style_.background) widest += style_.background->getLeftWidth() + style_.background->getRightWidth();
    // prefWidth_ already includes the background's side insets. Texts up to 120 wide with insets
    // of 5 and 5 give 130, and a later list of at most 90 leaves it at 130.
    if (widest > prefWidth_) prefWidth_ = widest;
    invalidateHierarchy();
}

void OptionsBox::setSelectedIndex(int index) {
    entry_->get(index);  // throws outside the values
    firstSelectionOpen_ = false;
    selectedIndex_ = index;
    // A skipped value gives way to its lower neighbour, or at the start to the next one
    // (none when the entry has a single value).
    if (skippedAt(selectedIndex_)) {
        if (selectedIndex_ > 0) --selectedIndex_;
        else if (entry_->size() > 1) selectedIndex_ = 1;
    }
    // Index and text are both updated before the event, so a listener that reads the box finds the
    // new value.
    setText(texts_[static_cast<std::size_t>(selectedIndex_)]);
    ui::ChangeEvent change;
    fire(change);
}

void OptionsBox::settleFirstSelection() {
    if (!firstSelectionOpen_) return;
    firstSelectionOpen_ = false;
    if (skippedAt(selectedIndex_)) setSelectedIndex(selectedIndex_);
}

void OptionsBox::selectPrevious() {
    if (selectedIndex_ <= 0) return;
    int n = selectedIndex_ - 1;
    // From index 2 with 1 skipped this gives 0. From index 1 with 0 skipped it gives 1 again, so
    // the selection stays but a change is still fired.
    if (skippedAt(n)) n = n > 0 ? n - 1 : 1;
    setSelectedIndex(n);
}

void OptionsBox::selectNext() {
    const int count = entry_->size();
    if (selectedIndex_ >= count - 1) return;
    int n = selectedIndex_ + 1;
    // With four values, going from 1 past a skipped 2 gives 3. When the last value itself is
    // skipped, n stays 3 and setSelectedIndex falls back to 2.
    if (skippedAt(n)) n = n < count - 2 ? n + 1 : count - 1;
    setSelectedIndex(n);
}

void OptionsBox::select(const std::any& value) {
    const int index = entry_->indexOf(value);
    if (index < 0) throw std::invalid_argument("the value is not one of " + entry_->getName() + ".");
    // A skipped value gives way upwards here, unlike in setSelectedIndex: index 2 of five becomes
    // 3, and only the last index, 4, goes down to 3.
    if (isSkipped(entry_->get(index))) {
        setSelectedIndex(index < entry_->size() - 1 ? index + 1 : index - 1);
    } else {
        setSelectedIndex(index);
    }
}

void OptionsBox::setText(std::string_view text) {
    if (text_.setText(text)) invalidateHierarchy();
}

bool OptionsBox::hasFocus() const {
    ui::Stage* stage = getStage();
    ui::Group* parent = getParent();
    // Without a focused actor the answer must be false here, or a missing grandparent would
    // compare equal to the missing focus.
    if (!stage || !parent || !stage->getKeyboardFocus()) return false;
    return parent->getParent() == stage->getKeyboardFocus();
}

Color OptionsBox::getColor() const { return hasFocus() ? Color{0.f, 0.f, 0.f, 1.f} : Color{1.f, 1.f, 1.f, 1.f}; }

void OptionsBox::invalidate() {
    ui::Widget::invalidate();
    text_.invalidate();
}

void OptionsBox::layout() { text_.layout(getWidth(), getHeight()); }

void OptionsBox::draw(SpriteBatch& batch, float parentAlpha) { drawWithAlpha(batch, parentAlpha); }

void OptionsBox::drawWithAlpha(SpriteBatch& batch, float parentAlpha) {
    validate();
    const bool focused = hasFocus();
    Color c = getColor();
    text_.drawBackground(batch, getX(), getY(), getWidth(), getHeight(), Color{c.r, c.g, c.b, c.a * parentAlpha});
    // The ink is the opposite of what getColor returns for the background, so the two must change
    // together.
    const float ink = focused ? 1.f : 0.f;
    text_.drawText(batch, getX(), getY(), Color{ink, ink, ink, c.a * parentAlpha});
}

}  // namespace tv
