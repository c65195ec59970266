#include "menus/options/OptionHelp.h"

#include <string>

#include "data/text/T.h"
#include "menus/widgets/ValueSelector.h"

namespace tv {

namespace {

template <SettingsEnum E>
std::vector<E> allValues() {
    const auto values = enumValues<E>();
    return {values.begin(), values.end()};
}

// An entry whose values show their display text.
template <SettingsEnum E>
OptionEntryOf<E> displayed(std::string_view title, std::string_view help) {
    OptionEntryOf<E> entry(title, allValues<E>(), [](const E& e) { return displayText(e); });
    entry.setHelp(help);
    return entry;
}

// An entry whose values show the constant's own name.
template <SettingsEnum E>
OptionEntryOf<E> named(std::string_view title, std::string_view help) {
    OptionEntryOf<E> entry(title, allValues<E>(), [](const E& e) { return std::string(name(e)); });
    entry.setHelp(help);
    return entry;
}

// An entry whose values show their translated names.
template <SettingsEnum E>
OptionEntryOf<E> translated(const std::string& title, std::string_view enumType, std::string_view help) {
    OptionEntryOf<E> entry(title, allValues<E>(), [enumType](const E& e) {
        return T::name(enumType, ordinal(e), name(e));
    });
    entry.setHelp(help);
    return entry;
}

}  // namespace

OptionHelpEntries::OptionHelpEntries()
    : pitchView(displayed<PitchView>(
          "PITCH VIEW",
          "Choose between playing with an up/down (vertical) or left/right (horizontal) view.")),
      cameraHeight(displayed<CameraHeight>(
          "CAMERA HEIGHT",
          "Choose a camera height from very close to the action to up high for maximum overview.")),
      cameraTilt(displayed<CameraTilt>("CAMERA TILT", "Set the camera tilt.")),
      overscan(displayed<OverscanCompensation>(
          "OVERSCAN COMPENSATION",
          "Setup the game to match your TV's \"overscan\". Turn it off, if your screen/TV does not do "
          "overscan. Increase it, if the time or score display is not visible or gets cut off.")),
      cpuLevel(translated<CpuLevel>(T::cpuLevelTitle(), T::kCpuLevel,
                                    "Select the strength of CPU controlled teams.")),
      goalieLevel(translated<GoalieLevel>(
          T::goalieLevelTitle(), T::kGoalieLevel,
          "Select the strength of goalies from \"incapable\" to \"almost impossible to beat\".")),
      gameSpeed(displayed<GameSpeed>("GAME SPEED",
                                     "Set the overall game speed. While \"NORMAL\" is highly recommended, you "
                                     "may find slower speeds more playable.")),
      onScreenControlsSize(displayed<OnScreenControlsSize>(
          "ON-SCREEN CONTROLS SIZE",
          "Select the size of the on-screen controls to best fit your screen size and style of play.")),
      radarSize(displayed<RadarSize>("RADAR SIZE", "Set the radar size or turn it off altogether.")),
      virtualJoystick(named<VirtualJoystickMode>(
          "VIRTUAL JOYSTICK",
          "FIXED: The virtual joystick stays at a fixed position. DYNAMIC: The virtual joystick is always "
          "(re-)centered to where you first touch the screen before dragging the knob around.")),
      pitch(displayed<PitchProfile>(
          "PITCH",
          "Choose type of pitch to play on: normal, wet (slightly slower ball with medium bounce), muddy "
          "(slow ball with low bounce) or plastic (quick ball with high bounce).")),
      matchDuration(displayed<MatchDuration>("MATCH DURATION", "Choose the match length given in real time.")),
      autoReplay(named<AutoReplay>("AUTO REPLAY",
                                   "Choose if there is an automatic replay of any goal scored or not.")),
      humanVsHumanLevel(displayed<HumanVsHumanLevel>(
          "HUMAN VS. HUMAN LEVEL",
          "Sets the team skills for matches between human players. Options AMATEUR, PRO and WORLD CLASS set "
          "the teams and each player to an EQUAL SKILL LEVEL. This guarantees maximum fairness in human vs. "
          "human matches. Setting this to INDIVIDUAL makes the game use individual team and player skills as "
          "defined in the database.")),
      sound(displayed<SoundSwitch>("SOUND", "Toggle sound on/off.")),
      effects(displayed<EffectsVolume>("EFFECTS", "Set volume of sound effects.")),
      menuMusic(displayed<MusicVolume>("MENU MUSIC", "Set volume of menu music.")) {}

std::vector<OptionEntry*> OptionHelpEntries::all() {
    return {&pitchView, &cameraHeight,  &cameraTilt, &overscan,       &cpuLevel,
            &goalieLevel, &gameSpeed,   &onScreenControlsSize, &radarSize, &virtualJoystick,
            &pitch,     &matchDuration, &autoReplay, &humanVsHumanLevel, &sound,
            &effects,   &menuMusic};
}

OptionHelp::OptionHelp(MenuManager& manager) : MenuScreen(manager) {}

void OptionHelp::selectValue(ValueSelector* selector, const std::any& value) {
    if (selector) selector->select(value);
}

}  // namespace tv
