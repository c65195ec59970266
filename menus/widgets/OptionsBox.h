#pragma once
// The value cell of a value selector: shows the selected value's text of an OptionEntry,
// right-aligned; as wide as the widest text it has ever been given; black on white, white on
// black while focused. Selection steps over skipped values and fires a ChangeEvent on the
// box for every setSelectedIndex.

#include <string>
#include <string_view>
#include <vector>

#include "menus/widgets/OptionEntry.h"
#include "platform/gfx/BitmapFontData.h"
#include "ui/layout/Widget.h"
#include "ui/skin/Styles.h"
#include "ui/widgets/LabelText.h"

namespace tv::ui {
class Skin;
}

namespace tv {

class OptionsBox : public ui::Widget {
public:
    // The skin's OptionsBoxStyle "default".
    OptionsBox(OptionEntry* entry, const ui::Skin& skin);
    // Throws std::invalid_argument: "style cannot be null.", "Missing LabelStyle font.",
    // "items cannot be null." (no entry).
    OptionsBox(OptionEntry* entry, const ui::OptionsBoxStyle* style);

    virtual int getSelectedIndex() const { return selectedIndex_; }
    virtual OptionEntry* getEntry() const { return entry_; }
    virtual const ui::OptionsBoxStyle& getStyle() const { return style_; }
    virtual const std::any& getSelectedValue() const { return entry_->get(selectedIndex_); }
    virtual void selectPrevious();
    virtual bool hasFocus() const;
    void setAlignment(int align) { setAlignment(align, align); }
    virtual void setAlignment(int labelAlign, int lineAlign);
    // Selects index 0 and fires a change, also when the index already was 0.
    virtual void setEntry(OptionEntry* entry);
    virtual void setStyle(const ui::OptionsBoxStyle* style);
    virtual void setText(std::string_view text);
    // Throws std::invalid_argument for a value that is not in the entry.
    virtual void select(const std::any& value);
    virtual bool isSkipped(const std::any&) const { return false; }
    // The preferred width grows to the widest of `texts`; it never shrinks.
    virtual void reserveTextWidth(const std::vector<std::string>& texts);
    virtual void selectNext();
    // Throws std::out_of_range outside the entry's values.
    virtual void setSelectedIndex(int index);
    // A subclass's skip rule cannot run while the box is constructed, so the first value
    // is taken unchecked. Called once the owner is whole: when nothing has been selected
    // since, the first selection is made again under the rule (with its change event when
    // the value 0 is skipped).
    void settleFirstSelection();
    bool textEquals(std::string_view text) const { return text_.textEquals(text); }
    const std::string& getText() const { return text_.getText(); }
    const std::vector<std::string>& getTexts() const { return texts_; }

    Color getColor() const override;
    float getPrefWidth() override { return prefWidth_; }
    float getPrefHeight() override { return itemHeight_; }
    void invalidate() override;
    void layout() override;
    void draw(SpriteBatch& batch, float parentAlpha) override;

protected:
    void drawWithAlpha(SpriteBatch& batch, float parentAlpha);

private:
    static const ui::OptionsBoxStyle& checked(const ui::OptionsBoxStyle* style);
    static ui::LabelStyle labelStyleOf(const ui::OptionsBoxStyle& style);
    bool skippedAt(int index) const { return isSkipped(entry_->get(index)); }

    ui::OptionsBoxStyle style_;
    ui::LabelText text_;
    OptionEntry* entry_ = nullptr;
    float itemHeight_ = 0.f;
    int selectedIndex_ = 0;
    float prefWidth_ = 0.f;
    bool firstSelectionOpen_ = false;  // the constructor's selection, made without the skip rule
    std::vector<std::string> texts_;
    GlyphLayout measure_;
};

}  // namespace tv
