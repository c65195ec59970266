#pragma once
// The whole program headless on the options hub: GameApp with stand-ins for GL and sound, a
// pad on the fake joystick platform, and helpers to move between rows and read the files.

#include <filesystem>
#include <optional>
#include <string>

#include "core/support/FileIO.h"
#include "data/settings/GameSettings.h"
#include "data/settings/GameSettingsStore.h"
#include "friendly/FriendlyTestSupport.h"
#include "menus/framework/MenuScreens.h"
#include "menus/options/OptionScreen.h"
#include "menus/options/OptionScreens.h"
#include "menus/options/OptionsScreen.h"
#include "menus/widgets/OptionsBox.h"
#include "menus/widgets/ValueSelector.h"
#include "platform/input/Keys.h"

namespace tv::test {

class OptionsFixture : public FriendlyFixture {
protected:
    void SetUp() override {
        FriendlyFixture::SetUp();
        // As the program entry sets them.
        GameSettings::defaults().cpuLevel = CpuLevel::NORMAL;
        GameSettings::defaults().radarSize = RadarSize::_20;
    }

    OptionScreens& options() { return menus().screens().options(); }
    GameSettings& settings() { return app_->settings(); }
    std::filesystem::path dataDir() const { return home_ / ".Torvanta"; }
    std::filesystem::path settingsFile() const { return dataDir() / GameSettingsStore::kFileName; }
    std::filesystem::path mappingsFile() const { return dataDir() / GameSettingsStore::kMappingsFileName; }

    // What "generalSettings" holds now; none when it does not exist.
    std::optional<GameSettings> savedSettings() const {
        const auto text = readFileText(settingsFile());
        if (!text) return std::nullopt;
        return GameSettingsStore::fromJson(*text, "generalSettings");
    }

    void showNow(MenuScreen& screen) {
        menus().show(&screen);
        settle();
    }
    // The names of a screen's rows, in order.
    static std::vector<std::string> rowNames(const OptionScreen& screen) {
        std::vector<std::string> names;
        for (ui::Actor* row : screen.rows()) {
            names.push_back(static_cast<ValueSelector*>(row)->getOptionsBox().getEntry()->getName());
        }
        return names;
    }
    // Steps a row's value with the keyboard, as the navigator hands it LEFT and RIGHT.
    void stepRow(ValueSelector& row, int steps) {
        stage().setKeyboardFocus(&row);
        for (int i = 0; i < std::abs(steps); ++i) key(steps > 0 ? Keys::RIGHT : Keys::LEFT);
    }
    // Steps until the row shows value.
    template <typename T>
    void selectByKeys(ValueSelector& row, T value) {
        const OptionEntry& entry = *row.getOptionsBox().getEntry();
        const int from = row.getOptionsBox().getSelectedIndex();
        const int to = entry.indexOf(value);
        ASSERT_GE(to, 0);
        stepRow(row, to - from);
        ASSERT_EQ(std::any_cast<T>(row.getSelectedValue()), value);
    }
    // B, the option screens' OK.
    void confirm() {
        key(Keys::ESCAPE);
        settle();
    }
};

}  // namespace tv::test
