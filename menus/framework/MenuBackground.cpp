/*
 * Keeps a copy of the background scaled to the size last drawn. draw() and drawPart() both ask
 * fit() for a drawable; fit() calls scale() when the size differs, and stretches a texture it
 * still holds when that fails. scale() renders the picture into a new texture with the caller's
 * batch, then puts the batch's state back. cannotScale_ and unreadable_ remember failures, so that
 * they are not repeated every frame.
 */
#include "menus/framework/MenuBackground.h"

#include <cmath>
#include <optional>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "core/support/Log.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/TextureTarget.h"

namespace tv {

namespace {
std::unique_ptr<Texture> upload(const Pixmap& picture) {
    auto texture = std::make_unique<Texture>(picture);
    texture->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    return texture;
}
}  // namespace

MenuBackground::MenuBackground(std::string asset, const Pixmap& picture)
    : asset_(std::move(asset)), picture_(upload(picture)), opaque_(picture.isOpaque()) {
    setMinWidth(static_cast<float>(picture.width));
    setMinHeight(static_cast<float>(picture.height));
}

MenuBackground::~MenuBackground() = default;

void MenuBackground::draw(SpriteBatch& batch, float x, float y, float width, float height) {
    if (ui::TextureDrawable* shown = fit(batch, width, height)) shown->draw(batch, x, y, width, height);
}

// The fit is made to the whole frame, not to the part, so drawing a part does not cause a rescale
// of its own. An empty size counts as drawn and returns true.
bool MenuBackground::drawPart(SpriteBatch& batch, float x, float y, float width, float height, float partX,
                              float partY, float partWidth, float partHeight) {
    ui::TextureDrawable* shown = fit(batch, width, height);
    return !shown || shown->drawPart(batch, x, y, width, height, partX, partY, partWidth, partHeight);
}

ui::TextureDrawable* MenuBackground::fit(SpriteBatch& batch, float width, float height) {
    // Rounded, so 1279.6 by 720.2 uses a 1280 by 720 texture and small fractions cause no rescale.
    const long w = std::lround(width);
    const long h = std::lround(height);
    if (w <= 0 || h <= 0) return nullptr;
    const bool exact = (scaled_ && scaled_->width() == w && scaled_->height() == h) ||
                       scale(batch, static_cast<int>(w), static_cast<int>(h));
    // Stretched otherwise: the picture where it is held, else the last size's.
    Texture* texture = exact || !picture_ ? scaled_.get() : picture_.get();
    if (!texture) return nullptr;
    // Pixel for pixel needs no filtering, and takes a software renderer's copying path.
    const TextureFilter filter = exact ? TextureFilter::Nearest : TextureFilter::Linear;
    // scale() makes its new texture while the old one still lives, so their addresses differ and
    // this test replaces a shown_ that refers to a freed texture.
    if (!shown_ || &shown_->getTexture() != texture || texture->magFilter() != filter) {
        texture->setFilter(filter, filter);
        shown_.emplace(*texture);
        shown_->setOpaque(opaque_);
    }
    return &*shown_;
}

bool MenuBackground::scale(SpriteBatch& batch, int width, int height) {
    if (cannotScale_) return false;
    if (!picture_) {
        if (unreadable_) return false;
        std::string error;
        std::optional<Pixmap> picture = loadImageAsset(asset_, &error);
        if (!picture) {
            Log::get().warnf("The menu background \"%s\" cannot be read again (%s); it is drawn stretched.",
                             asset_.c_str(), error.c_str());
            unreadable_ = true;
            return false;
        }
        picture_ = upload(*picture);
        opaque_ = picture->isOpaque();
    }
    auto scaled = std::make_unique<Texture>(width, height, nullptr);
    // What is queued goes to the frame, not into the texture.
    batch.flush();
    const glm::mat4 projection = batch.projectionMatrix();
    const glm::mat4 transform = batch.transformMatrix();
    const Color colour = batch.color();
    const bool blending = batch.isBlendingEnabled();
    {
        const TextureTarget target(*scaled);
        cannotScale_ = !target.complete();
        if (!cannotScale_) {
            batch.setProjectionMatrix(glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height)));
            batch.setTransformMatrix(glm::mat4(1.f));
            batch.setColor(1.f, 1.f, 1.f, 1.f);
            // The new texture's contents are undefined, so the picture must overwrite them, alpha
            // included, and not be mixed with them.
            batch.disableBlending();
            // The texture's rows from the top, as every texture's are: the frame's bottom row
            // is its first.
            batch.draw(*picture_, 0.f, 0.f, static_cast<float>(width), static_cast<float>(height), 0.f, 1.f, 1.f,
                       0.f);
            // Must happen while target is in scope, or the queued picture would not go into the
            // texture.
            batch.flush();
        }
    }
    batch.setProjectionMatrix(projection);
    batch.setTransformMatrix(transform);
    batch.setColor(colour);
    if (blending) batch.enableBlending();
    if (cannotScale_) {
        Log::get().warnf("The driver cannot draw into a %d x %d texture; the menu background is scaled every frame.",
                         width, height);
        return false;
    }
    // Reached only on success, so a failed attempt keeps the previous scaled_ and any picture
    // held.
    scaled_ = std::move(scaled);
    picture_.reset();
    return true;
}

}  // namespace tv
