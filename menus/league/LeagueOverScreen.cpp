/*
 * Stages the final screen from the position set beforehand: show() picks tint, picture and text,
 * puts the trophy in an invisible start state and queues its entry as actions on image_. When the
 * entry ends, shimmer() takes over and keeps itself going by queueing its own next call. The
 * actions capture this screen, and image_ holds a plain pointer to drawable_, so hide() stops the
 * one and unhooks the other before the picture is given up.
 */
#include "menus/league/LeagueOverScreen.h"

#include <algorithm>

#include "core/maths/GameMath.h"
#include "core/support/Log.h"
#include "data/text/T.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/LeagueHubScreen.h"
#include "menus/league/LeagueScreens.h"
#include "menus/widgets/CelebrationEffect.h"
#include "platform/gfx/Texture.h"
#include "ui/actions/Actions.h"
#include "ui/skin/Drawables.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {

// Splits a 0xRRGGBB value into channels from 0 to 1, fully opaque: 0xFFE733 gives 255, 231 and 51,
// so about 1.0, 0.91 and 0.2.
Color fromRgb888(unsigned rgb) {
    return Color{static_cast<float>((rgb >> 16) & 0xffu) / 255.f, static_cast<float>((rgb >> 8) & 0xffu) / 255.f,
                 static_cast<float>(rgb & 0xffu) / 255.f, 1.f};
}

}  // namespace

LeagueOverScreen::LeagueOverScreen(MenuManager& manager)
    : MenuScreen(manager), image_(nullptr, ui::Scaling::fit), message_(" ", manager.getResources().skin()) {
    message_.setColor(0.f, 0.f, 0.f, 1.f);
    message_.setWrap(true);
    message_.setAlignment(ui::Align::center);
    messagePanel_.setBackground(&manager.getResources().skin().getDrawable(kMessagePanel));
    messageArea_.add(messagePanel_);
}

// The containers refer to widgets that are members declared after them, and later members are
// destroyed first. Emptying the containers here keeps them from still listing widgets that are
// already gone.
LeagueOverScreen::~LeagueOverScreen() {
    stack_.clearChildren();
    trophyTable_.clear();
    messagePanel_.clear();
    messageArea_.clear();
}

std::optional<Color> LeagueOverScreen::trophyTint(int position) {
    switch (position) {
        case 1: return fromRgb888(0xFFE733);
        case 2: return fromRgb888(0xFFFFFF);
        case 3: return fromRgb888(0xC59184);
        default: return std::nullopt;
    }
}

std::string LeagueOverScreen::messageFor(int position) {
    switch (position) {
        case 1: return "CONGRATULATIONS!\n\nYOU'VE WON THE CHAMPIONSHIP!";
        case 2: return "WELL DONE!\n\nIT'S THE SECOND PLACE!";
        case 3: return "GOOD JOB!\n\nYOU FINISHED 3RD!";
        default: return "YOU FINISHED " + T::ordinal(position) + "\nBETTER LUCK NEXT TIME!";
    }
}

void LeagueOverScreen::show(MenuStage& stage, const std::any&) {
    const std::optional<Color> tint = trophyTint(position_);
    drawable_.reset();
    picture_.reset();
    if (tint && stage.getSkin().hasGraphics()) {
        std::string error;
        picture_ = manager().getResources().picture(kTrophy, &error);
        if (picture_) {
            drawable_ = std::make_unique<ui::RegionDrawable>(TextureRegion(picture_->getTexture()));
        } else {
            Log::get().warn("The trophy cannot be shown: " + error);
        }
    }
    // Null below third place, without graphics or after a failed load; the entry and the message
    // then run the same with no trophy to see.
    image_.setDrawable(drawable_.get());
    baseTint_ = tint.value_or(Color{1.f, 1.f, 1.f, 1.f});
    currentTint_ = baseTint_;
    message_.setText(messageFor(position_));
    // The panel is as wide as the text's longest line, or the screen allows; a wrapped label
    // has no width of its own.
    message_.setWrap(false);
    // On a stage 1000 wide the cap is 900: a text 600 wide gives a panel of 600, one 1200 wide
    // wraps at 900.
    const float textWidth = std::min(message_.getPrefWidth(), kMessageShare * static_cast<float>(stage.getWidth()));
    message_.setWrap(true);
    message_.setWidth(textWidth);
    messagePanel_.clear();
    messagePanel_.add(message_).width(textWidth);

    // The smaller side keeps the square inside the stage either way round: 1280 by 720 gives 360.
    const float side = kTrophySize * static_cast<float>(std::min(stage.getWidth(), stage.getHeight()));
    trophyTable_.clear();
    trophyTable_.add(image_).size(side, side);
    // Actions left from an earlier showing would run beside the new ones and pull at the same
    // colour.
    image_.clearActions();
    image_.setColor(baseTint_.r, baseTint_.g, baseTint_.b, 0.f);
    image_.setScale(0.f);
    image_.setRotation(0.f);
    // The centre as origin makes the trophy turn and grow about its middle instead of a corner.
    image_.setOrigin(side / 2.f, side / 2.f);
    celebration_ = std::make_unique<CelebrationEffect>(stage.getSkin().getDrawable("white"));
    celebrating_ = false;
    // The three entry actions share one duration, so they end together. Only then does shimmer()
    // start changing the colour, which the fade would otherwise be changing too, and the fireworks
    // start for position 1.
    image_.addAction(ui::actions::sequence(
        ui::actions::parallel(ui::actions::fadeIn(kEntryTime, ui::interpolation::smooth),
                              ui::actions::rotateBy(kEntryTurn, kEntryTime, ui::interpolation::smooth),
                              ui::actions::scaleTo(1.f, 1.f, kEntryTime, ui::interpolation::smooth)),
        ui::actions::run([this] { shimmer(); }), ui::actions::run([this] {
            if (position_ == 1) {
                celebration_->start();
                celebrating_ = true;
            }
        })));

    // Later children are drawn over earlier ones: fireworks at the back, then the trophy, then the
    // message.
    stack_.clearChildren();
    stack_.add(*celebration_);
    stack_.add(trophyTable_);
    stack_.add(messageArea_);

    setTitle("LEAGUE OVER");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&stack_);
    stage.setFocusables(nullptr);
    stage.setScrollable(false);
    stage.setPadAction(PadButton::B, &ok_);
}

// One step of an endless chain: fade to a random brightness of the base tint, then call itself
// again. Clearing the image's actions is what ends it. Factors run from 0.8 to 1.2 and times from
// 1 to 6 seconds. Each step starts from baseTint_, not from the last colour, so the brightness
// cannot drift.
void LeagueOverScreen::shimmer() {
    Random& random = GameMath::random();
    const float brightness = 0.8f + 0.4f * random.nextFloat();
    const float seconds = 1.f + 5.f * random.nextFloat();
    // Brighter than the base would leave the colour range: white is as far as it goes.
    currentTint_ = Color{std::min(1.f, baseTint_.r * brightness), std::min(1.f, baseTint_.g * brightness),
                         std::min(1.f, baseTint_.b * brightness), 1.f};
    image_.addAction(ui::actions::sequence(ui::actions::color(currentTint_, seconds, ui::interpolation::smooth),
                                           ui::actions::run([this] { shimmer(); })));
}

void LeagueOverScreen::hide() {
    image_.clearActions();
    // The image lets go of the drawable before it is destroyed, and the drawable goes before the
    // picture whose texture it shows.
    image_.setDrawable(nullptr);
    drawable_.reset();
    picture_.reset();
    stack_.clearChildren();
    trophyTable_.clear();
    messagePanel_.clear();
    celebrating_ = false;
}

void LeagueOverScreen::OkAction::perform() {
    MenuManager& menus = screen_.manager();
    // A press at exactly one second is still ignored; a later one acts.
    if (menus.timeOnScreen() <= kOkDelay) return;
    menus.show(&menus.screens().league().hub());
}

}  // namespace tv
