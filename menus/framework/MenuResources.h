#pragma once
// The menus' resources: the skin "data/uiskin.json" with its fonts, plus what the program
// adds to it: "small-font" (the menu font scaled on its own), the label style "small" and
// the drawable "menu-background" (a MenuBackground of "gfx/menu_bg.png"). The menu manager
// owns them; its destruction frees their textures, after the screens and the stage that
// draw with them (GameApp destroys the manager while the GL context is still current).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/skin/Skin.h"

namespace tv {

namespace ui {
class TextureDrawable;
}

class MenuResources {
public:
    static constexpr const char* kSkinFile = "data/uiskin.json";
    static constexpr const char* kBackgroundFile = "gfx/menu_bg.png";

    // Takes a loaded skin and adds the program's entries to it. Without graphics the
    // background is an empty drawable.
    explicit MenuResources(std::unique_ptr<ui::Skin> skin);
    ~MenuResources();
    MenuResources(const MenuResources&) = delete;
    MenuResources& operator=(const MenuResources&) = delete;

    // The built-in skin and background with their textures. Throws std::runtime_error naming
    // the file that is missing or damaged.
    static std::unique_ptr<MenuResources> load();

    ui::Skin& skin() { return *skin_; }

    // A picture beside the skin ("gfx/howToPlay.png"), uploaded once and shared by every
    // screen that holds it, gone with the last holder; linear filtering, its opaque rows
    // drawn without blending. Null, with error saying why, when it cannot be read. Needs a
    // current GL context.
    std::shared_ptr<ui::TextureDrawable> picture(std::string_view name, std::string* error);

private:
    std::unique_ptr<ui::Skin> skin_;
    std::map<std::string, std::weak_ptr<ui::TextureDrawable>, std::less<>> pictures_;
};

}  // namespace tv
