/*
 * Completes a loaded skin with the entries the menus look up by name, and hands out further
 * pictures on demand. The skin is owned here, while pictures belong to whoever holds them and are
 * merely remembered.
 */
#include "menus/framework/MenuResources.h"

#include <stdexcept>
#include <string>

#include "menus/framework/MenuBackground.h"
#include "platform/gfx/Texture.h"
#include "ui/skin/Drawables.h"

namespace tv {

MenuResources::MenuResources(std::unique_ptr<ui::Skin> skin) : skin_(std::move(skin)) {
    if (!skin_) throw std::invalid_argument("skin cannot be null.");
    ui::Skin& s = *skin_;
    BitmapFont& font = s.getFont("default-font");
    // Scores and clocks must not jitter as their digits change.
    font.data().setFixedWidthGlyphs("0123456789");
    font.setFilter(TextureFilter::Linear, TextureFilter::Linear);

    BitmapFont& small = s.add<BitmapFont>("small-font", font.sharingPages());
    // A copy of the default style, so that everything but the font stays the same.
    ui::LabelStyle smallStyle = s.get<ui::LabelStyle>("default");
    smallStyle.font = &small;
    s.add<ui::LabelStyle>("small", smallStyle);

    // The name is registered even without graphics, because the menu stage asks for it
    // unconditionally; no image is read.
    if (!s.hasGraphics()) {
        s.add<ui::Drawable>("menu-background", std::make_unique<ui::BaseDrawable>());
        return;
    }
    std::string error;
    std::optional<Pixmap> image = loadImageAsset(kBackgroundFile, &error);
    if (!image) throw std::runtime_error(std::string("cannot load the menu background \"") + kBackgroundFile + "\": " + error);
    s.add<ui::Drawable>("menu-background", std::make_unique<MenuBackground>(kBackgroundFile, *image));
}

MenuResources::~MenuResources() = default;

namespace {
struct Picture {
    explicit Picture(const Pixmap& image) : texture(image), drawable(texture) {
        texture.setFilter(TextureFilter::Linear, TextureFilter::Linear);
        drawable.setOpaque(image.isOpaque());
        drawable.setOpaqueRows(image.opaqueRows());
    }
    // Declared before the drawable that refers to it: built first and destroyed last.
    Texture texture;
    ui::TextureDrawable drawable;
};
}  // namespace

std::shared_ptr<ui::TextureDrawable> MenuResources::picture(std::string_view name, std::string* error) {
    const auto found = pictures_.find(name);
    if (found != pictures_.end()) {
        // An expired entry stays in the map until the same name is loaded again, which replaces it
        // below.
        if (std::shared_ptr<ui::TextureDrawable> shared = found->second.lock()) return shared;
    }
    std::optional<Pixmap> image = loadImageAsset(name, error);
    if (!image) return nullptr;
    auto owner = std::make_shared<Picture>(*image);
    // Points at the drawable but shares ownership of the whole Picture, so the texture lives as
    // long as anyone holds the drawable.
    std::shared_ptr<ui::TextureDrawable> drawable(owner, &owner->drawable);
    pictures_.insert_or_assign(std::string(name), drawable);
    return drawable;
}

std::unique_ptr<MenuResources> MenuResources::load() {
    return std::make_unique<MenuResources>(ui::Skin::fromAsset(kSkinFile));
}

}  // namespace tv
