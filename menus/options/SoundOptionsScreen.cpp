/*
 * Fills three option rows from the game settings, passes each row change straight on to the audio
 * volumes, and copies the rows into the settings on confirmation. A change therefore reaches the
 * volumes before it reaches the settings.
 */
#include "menus/options/SoundOptionsScreen.h"

#include "core/match/GameCore.h"
#include "data/settings/GameSettings.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"

namespace tv {

SoundOptionsScreen::SoundOptionsScreen(MenuManager& manager) : OptionScreen(manager, "OPTIONS \u00bb SOUND") {
    // The audio service is looked up at each change: it is made after the menus.
    GameCore& core = manager.app().core();
    onRowChange<SoundSwitch>(addRow(entries().sound), [&core](SoundSwitch s) {
        VolumeSettings& volumes = core.audio().getVolumes();
        // The setter takes master, effects and music together, so the two values that did not
        // change are read back and passed on as they are.
        volumes.set(value(s), volumes.effects(), volumes.music());
    });
    onRowChange<EffectsVolume>(addRow(entries().effects), [&core](EffectsVolume v) {
        VolumeSettings& volumes = core.audio().getVolumes();
        volumes.set(volumes.master(), value(v), volumes.music());
    });
    onRowChange<MusicVolume>(addRow(entries().menuMusic), [&core](MusicVolume v) {
        VolumeSettings& volumes = core.audio().getVolumes();
        volumes.set(volumes.master(), volumes.effects(), value(v));
    });
}

void SoundOptionsScreen::fill(GameSettings& s) {
    selectValue(rowOf(entries().sound), s.sound);
    selectValue(rowOf(entries().effects), s.effectsVolume);
    selectValue(rowOf(entries().menuMusic), s.musicVolume);
}

void SoundOptionsScreen::confirmOptions() {
    GameSettings& s = settings();
    s.sound = selected<SoundSwitch>(*rowOf(entries().sound));
    s.effectsVolume = selected<EffectsVolume>(*rowOf(entries().effects));
    s.musicVolume = selected<MusicVolume>(*rowOf(entries().menuMusic));
    // Comes after the three assignments so that it works with the new choices, and before the save
    // that leaves this screen.
    s.applyVolumes(manager().app().core().audio().getVolumes());
    saveAndShowHub();
}

}  // namespace tv
