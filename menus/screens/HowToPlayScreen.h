#pragma once
// The how-to-play picture, scaled to fit the content area with its aspect kept. Inside the
// friendly flow (intermediate) it is a step that OK, or 30 s, moves on; from the main menu
// it stays until OK on B, which goes back.

#include <memory>

#include "menus/framework/MenuScreen.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Image.h"

namespace tv {

namespace ui {
class TextureDrawable;
}

class HowToPlayScreen : public MenuScreen {
public:
    static constexpr const char* kPicture = "gfx/howToPlay.png";
    static constexpr float kAutoConfirm = 30.f;  // seconds

    explicit HowToPlayScreen(MenuManager& manager);
    ~HowToPlayScreen() override;

    static bool pictureExists();
    void setIntermediate(bool intermediate) { intermediate_ = intermediate; }
    bool isIntermediate() const { return intermediate_; }
    bool shownAsIntermediate() const { return shownAsIntermediate_; }
    const ui::Image& image() const { return image_; }

    void show(MenuStage& stage, const std::any& argument) override;
    bool onConfirm() override;
    void update(float dt) override;
    void hide() override;

private:
    ui::Table table_;
    ui::Image image_;
    std::shared_ptr<ui::TextureDrawable> picture_;
    bool intermediate_ = false;
    bool shownAsIntermediate_ = false;
};

}  // namespace tv
