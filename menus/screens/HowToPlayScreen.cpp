/*
 * Loads a picture when shown, fits it into the content area and lets go of it when hidden. The
 * intermediate flag decides which pad carries OK, what confirming does and whether a timer
 * confirms by itself, so it must be set before show.
 */
#include "menus/screens/HowToPlayScreen.h"

#include "core/support/Log.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "platform/files/Files.h"
#include "platform/gfx/Texture.h"
#include "ui/skin/Drawables.h"
#include "ui/skin/Skin.h"

namespace tv {

HowToPlayScreen::HowToPlayScreen(MenuManager& manager) : MenuScreen(manager), image_(nullptr, ui::Scaling::fit) {
    table_.pad(16.f);
    // No minimum: the picture is scaled to the room the content area has, never cut.
    table_.add(image_).expand().fill().minWidth(0.f).minHeight(0.f);
}

HowToPlayScreen::~HowToPlayScreen() = default;

bool HowToPlayScreen::pictureExists() { return files::assetExists(kPicture); }

void HowToPlayScreen::show(MenuStage& stage, const std::any&) {
    if (stage.getSkin().hasGraphics()) {
        std::string error;
        picture_ = manager().getResources().picture(kPicture, &error);
        // A failed load is only logged; the screen still opens, with no drawable in the image.
        if (!picture_) Log::get().warn(std::string("The how-to-play picture cannot be shown: ") + error);
    }
    image_.setDrawable(picture_.get());
    setTitle("HOW TO PLAY");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&table_);
    stage.setPadAction(intermediate_ ? PadButton::A : PadButton::B, &okAction());
    stage.setFocusables(nullptr);
    stage.setScrollable(false);
    stage.setOpaqueContent({&image_});
    // Once set, this stays set, even when the screen is later opened from the main menu.
    shownAsIntermediate_ = shownAsIntermediate_ || intermediate_;
}

bool HowToPlayScreen::onConfirm() {
    if (intermediate_) return true;
    // Outside the flow there is no next step, so the screen goes back itself and answers false.
    manager().back();
    return false;
}

void HowToPlayScreen::update(float) {
    if (intermediate_ && manager().timeOnScreen() > kAutoConfirm) manager().confirm();
}

void HowToPlayScreen::hide() {
    // The image holds a plain pointer, so it is cleared before the picture is released.
    image_.setDrawable(nullptr);
    picture_.reset();
}

}  // namespace tv
