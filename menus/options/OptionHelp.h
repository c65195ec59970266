#pragma once
// The base of every screen that edits settings (the option screens, the in-match options,
// the league settings): one option entry per setting with its title, its values in ordinal
// order, its help text and the text of each value, built once when the screen is built.
// The titles of the CPU and goalkeeper levels and the names of their values follow the
// language selected before the menus are made. Each screen shows a subset in its panel.

#include <any>
#include <vector>

#include "data/settings/SettingsEnums.h"
#include "menus/framework/MenuScreen.h"
#include "menus/widgets/OptionEntry.h"

namespace tv {

class ValueSelector;

// The seventeen entries, in the order of the settings screens' table. Needs no menu, so
// the texts can be checked on their own.
struct OptionHelpEntries {
    OptionHelpEntries();

    // All seventeen, in order.
    std::vector<OptionEntry*> all();

    OptionEntryOf<PitchView> pitchView;
    OptionEntryOf<CameraHeight> cameraHeight;
    OptionEntryOf<CameraTilt> cameraTilt;
    OptionEntryOf<OverscanCompensation> overscan;
    OptionEntryOf<CpuLevel> cpuLevel;
    OptionEntryOf<GoalieLevel> goalieLevel;
    OptionEntryOf<GameSpeed> gameSpeed;
    OptionEntryOf<OnScreenControlsSize> onScreenControlsSize;
    OptionEntryOf<RadarSize> radarSize;
    OptionEntryOf<VirtualJoystickMode> virtualJoystick;
    OptionEntryOf<PitchProfile> pitch;
    OptionEntryOf<MatchDuration> matchDuration;
    OptionEntryOf<AutoReplay> autoReplay;
    OptionEntryOf<HumanVsHumanLevel> humanVsHumanLevel;
    OptionEntryOf<SoundSwitch> sound;
    OptionEntryOf<EffectsVolume> effects;
    OptionEntryOf<MusicVolume> menuMusic;
};

class OptionHelp : public MenuScreen {
public:
    explicit OptionHelp(MenuManager& manager);

    // Makes value the selector's selected value; nothing when there is no selector.
    void selectValue(ValueSelector* selector, const std::any& value);

    OptionHelpEntries& entries() { return entries_; }

private:
    OptionHelpEntries entries_;
};

}  // namespace tv
