#pragma once
// A team's kit as a small shirt: four glyph layers of the menu font stacked, the shorts, the
// sleeves and the body tinted with the kit's third, second and first colour under an outline
// in the label's own colour.

#include <array>

#include "core/records/TeamKit.h"
#include "ui/layout/Stack.h"
#include "ui/widgets/Label.h"

namespace tv::ui {
class Skin;
}

namespace tv {

class KitIcon : public ui::Stack {
public:
    explicit KitIcon(const ui::Skin& skin);
    ~KitIcon() override;

    void setKit(const TeamKit& kit);
    // Bottom to top: shorts, sleeves, body, outline.
    ui::Label& layer(int index) { return layers_[static_cast<std::size_t>(index)]; }

private:
    std::array<ui::Label, 4> layers_;
};

}  // namespace tv
