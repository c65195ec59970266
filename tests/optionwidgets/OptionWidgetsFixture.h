#pragma once
// A menu stage stand-in over a real UI stage and the generated skin loaded without
// graphics, entries of plain numbers, and a change counter.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "menus/widgets/MenuStageServices.h"
#include "menus/widgets/OptionEntry.h"
#include "menus/widgets/OptionsBox.h"
#include "menus/widgets/ValueSelector.h"
#include "ui/scene/ChangeListener.h"
#include "ui/scene/Stage.h"
#include "ui/skin/Skin.h"

namespace tv::test {

class FakeMenuStage : public MenuStageServices {
public:
    static constexpr float kPixelsPerCentimetre = 40.f;

    FakeMenuStage()
        : stage(1280.f, 720.f),
          skin(ui::Skin::fromFile(std::filesystem::path(TORVANTA_ASSETS_DIR) / "data/uiskin.json",
                                  ui::SkinGraphics::none)) {}

    ui::Stage& getUiStage() override { return stage; }
    ui::Skin& getSkin() override { return *skin; }
    void setHelpText(const std::string* text) override {
        helpText = text ? std::optional<std::string>(*text) : std::nullopt;
        ++helpTextCalls;
    }
    float getPixelsPerCentimetreX() const override { return kPixelsPerCentimetre; }

    ui::Stage stage;
    std::unique_ptr<ui::Skin> skin;
    std::optional<std::string> helpText;
    int helpTextCalls = 0;
};

// Values 0 .. n - 1 shown as "V0", "V1", ...
inline std::unique_ptr<OptionEntryOf<int>> numbers(int n, const char* name = "speed") {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(i);
    return std::make_unique<OptionEntryOf<int>>(name, values,
                                                        [](const int& v) {
        std::string text = std::to_string(v);
        return text.insert(0, 1, 'V');
    });
}

// A selector that hides the values in a set, as the team selection screen hides a team.
class SkippingSelector : public ValueSelector {
public:
    SkippingSelector(MenuStageServices& stage, OptionEntry& entry, std::set<int> skipped)
        : ValueSelector(stage, entry), skipped_(std::move(skipped)) {}
    bool isSkipped(const std::any& value) const override { return skipped_.count(std::any_cast<int>(value)) == 1; }

private:
    std::set<int> skipped_;
};

struct ChangeCounter {
    int count = 0;
    std::vector<int> indices;
};

inline void countChanges(ui::Actor& actor, ChangeCounter& counter, const OptionsBox& box) {
    actor.addListener(std::make_unique<ui::ChangeListener>([&counter, &box](ui::ChangeEvent&, ui::Actor&) {
        ++counter.count;
        counter.indices.push_back(box.getSelectedIndex());
    }));
}

}  // namespace tv::test
