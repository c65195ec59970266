#pragma once
// The end of a league: a trophy in gold, silver or bronze for the first three places (none
// below), with a message for the user's final position. The trophy fades in, turns and grows
// over 2 s, then shimmers until the screen is hidden; for the first place fireworks burst
// behind it. The black message stands on a light panel of the skin, as the menu background
// behind it is nearly black. OK returns to the hub, but not within the first second (a
// button still held from the last match must not skip the moment).

#include <memory>
#include <optional>
#include <string>

#include "menus/framework/MenuScreen.h"
#include "ui/layout/Stack.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

namespace tv {

class CelebrationEffect;
namespace ui {
class RegionDrawable;
class TextureDrawable;
}

class LeagueOverScreen : public MenuScreen {
public:
    static constexpr const char* kTrophy = "gfx/trophy.png";
    static constexpr float kEntryTime = 2.f;       // seconds of the trophy's entry
    static constexpr float kEntryTurn = 20.f;      // degrees
    static constexpr float kOkDelay = 1.f;         // seconds before OK acts
    static constexpr float kTrophySize = 0.5f;     // of the stage's smaller side
    static constexpr const char* kMessagePanel = "default-btn";
    static constexpr float kMessageShare = 0.9f;   // of the stage's width, at the most

    explicit LeagueOverScreen(MenuManager& manager);
    ~LeagueOverScreen() override;

    void setPosition(int position) { position_ = position; }
    int position() const { return position_; }

    void show(MenuStage& stage, const std::any& argument) override;
    void hide() override;

    // The trophy's tint for a final position; none below the third place.
    static std::optional<Color> trophyTint(int position);
    static std::string messageFor(int position);

    const ui::Image& trophy() const { return image_; }
    const ui::Label& message() const { return message_; }
    const ui::Table& messagePanel() const { return messagePanel_; }
    // Null until the screen is first shown.
    CelebrationEffect* celebration() const { return celebration_.get(); }
    bool celebrating() const { return celebrating_; }
    FooterAction& leaveAction() { return ok_; }

private:
    class OkAction : public FooterAction {
    public:
        explicit OkAction(LeagueOverScreen& screen) : screen_(screen) {}
        std::string label() const override { return "OK"; }
        void perform() override;

    private:
        LeagueOverScreen& screen_;
    };

    void shimmer();

    int position_ = 1;
    Color baseTint_{1.f, 1.f, 1.f, 1.f};
    Color currentTint_{1.f, 1.f, 1.f, 1.f};
    ui::Stack stack_;
    ui::Table trophyTable_;
    ui::Image image_;
    ui::Table messageArea_;   // centres the panel in the stack
    ui::Table messagePanel_;  // the panel behind the message
    ui::Label message_;
    // Shared with every screen that shows the trophy; a region of it, so that the image
    // can turn it (a whole-texture drawable only scales).
    std::shared_ptr<ui::TextureDrawable> picture_;
    std::unique_ptr<ui::RegionDrawable> drawable_;
    std::unique_ptr<CelebrationEffect> celebration_;
    bool celebrating_ = false;
    OkAction ok_{*this};
};

}  // namespace tv
