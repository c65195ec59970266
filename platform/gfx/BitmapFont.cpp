/*
 * Loads a font description with its page textures and draws text through a glyph cache that each
 * font owns. fromAsset() reads and parses the description, then loads the pages from the folder it
 * lies in, and throws if any step fails. The draw methods that take text or a layout put it into
 * the cache with the font's colour and then send the cache to the batch. Fonts made by
 * sharingPages() have their own data and cache but use the same textures.
 */
#include "platform/gfx/BitmapFont.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/gfx/BitmapFontCache.h"
#include "platform/files/Files.h"

namespace tv {

std::unique_ptr<BitmapFont> BitmapFont::fromAsset(std::string_view fntName) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = files::readAsset(fntName, &error);
    if (!bytes) {
        throw std::runtime_error("cannot load font " + std::string(fntName) + ": " +
                                 (error.empty() ? "no such resource" : error));
    }
    // Only a view: bytes has to stay alive while the text is parsed.
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::optional<BitmapFontData> data = BitmapFontData::parse(text, fntName, &error);
    if (!data) throw std::runtime_error("cannot load font " + error);
    std::string folder(fntName);
    std::size_t slash = folder.find_last_of('/');
    // Page names are relative to the description, so "fonts/main.fnt" gives "fonts/" with its
    // slash, and a name without a slash gives an empty prefix.
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    std::vector<Texture> pages;
    for (const std::string& page : data->pages()) {
        pages.push_back(Texture::fromAsset(folder + page));  // throws with the page's name
    }
    return std::make_unique<BitmapFont>(std::move(*data), std::move(pages));
}

BitmapFont::BitmapFont(BitmapFontData data, std::vector<Texture> pages)
    : BitmapFont(std::move(data), std::make_shared<std::vector<Texture>>(std::move(pages))) {}

BitmapFont::BitmapFont(BitmapFontData data, std::shared_ptr<std::vector<Texture>> pages)
    : data_(std::move(data)), pages_(pages ? std::move(pages) : std::make_shared<std::vector<Texture>>()) {
    // A font without any textures is allowed. Otherwise the counts must agree, since pages are
    // matched to textures by position.
    if (!pages_->empty() && pages_->size() != data_.pages().size()) {
        throw std::invalid_argument("BitmapFont: needs one texture per page of the font.");
    }
    // Comes last because the cache is handed this font, whose data_ and pages_ must be in place by
    // then.
    cache_ = std::make_unique<BitmapFontCache>(*this);
}

std::unique_ptr<BitmapFont> BitmapFont::sharingPages() const {
    // Copies data_ but shares the pointer to the textures, which live until the last font using
    // them is gone.
    auto copy = std::make_unique<BitmapFont>(data_, pages_);
    copy->colour_ = colour_;
    return copy;
}

BitmapFont::~BitmapFont() = default;

void BitmapFont::setFilter(TextureFilter minFilter, TextureFilter magFilter) {
    // The textures may be shared, so this changes the filter for every font made through
    // sharingPages() as well.
    for (Texture& page : *pages_) page.setFilter(minFilter, magFilter);
}

const GlyphLayout& BitmapFont::draw(SpriteBatch& batch, std::string_view text, float x, float y) {
    return draw(batch, text, x, y, 0.f, HAlign::Left, false);
}

const GlyphLayout& BitmapFont::draw(SpriteBatch& batch, std::string_view text, float x, float y, float targetWidth,
                                    HAlign align, bool wrap) {
    // Passed on at each draw, so a new colour_ takes effect with the next text.
    cache_->setColor(colour_);
    const GlyphLayout& layout = cache_->setText(text, x, y, targetWidth, align, wrap);
    cache_->draw(batch);
    return layout;
}

void BitmapFont::draw(SpriteBatch& batch, const GlyphLayout& layout, float x, float y) {
    // The same cache serves all draws of this font, so what an earlier one left is removed first.
    cache_->clear();
    cache_->setColor(colour_);
    cache_->addLayout(layout, x, y);
    cache_->draw(batch);
}

float BitmapFont::textWidth(std::string_view text) {
    // Uses a layout of its own, so measuring leaves the text in the cache alone.
    measure_.setText(data_, text);
    return measure_.width;
}

}  // namespace tv
