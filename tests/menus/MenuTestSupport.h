/*
 * Stands in for the program around the menus with one object whose plain fields are set and read
 * by a test. Window size, frame time and joystick input go in; the last music request, the match
 * starts and the quits come out as recorded values. The settings store is built on the same
 * settings and mappings objects that the accessors return. A menu manager is built on a reference
 * to the application object, which therefore has to outlive it.
 */
#pragma once
// The menus without GL: the built-in skin read without uploading a texture (fonts are
// measured, nothing is drawn), a scripted application, and the application side that the
// menu manager reaches, over a fake joystick platform.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/control/ControllerAssignment.h"
#include "core/match/GameCore.h"
#include "core/records/ControllerMappings.h"
#include "core/support/AudioSink.h"
#include "data/settings/GameSettings.h"
#include "data/settings/GameSettingsStore.h"
#include "input/FakeJoystickBackend.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuResources.h"
#include "platform/input/InputProcessor.h"
#include "platform/window/Application.h"
#include "platform/window/BackgroundExecutor.h"
#include "platform/window/RenderTaskQueue.h"
#include "ui/skin/Skin.h"

namespace tv::test {

inline std::unique_ptr<MenuResources> headlessMenuResources() {
    return std::make_unique<MenuResources>(ui::Skin::fromAsset(MenuResources::kSkinFile, ui::SkinGraphics::none));
}

class ScriptedApplication : public Application {
public:
    float deltaTime() const override { return frameTime; }
    int width() const override { return windowWidth; }
    int height() const override { return windowHeight; }
    // 96 pixels per inch over 2.54 centimetres per inch, about 37.8 pixels per centimetre,
    // whatever the window size.
    float ppcX() const override { return 96.f / 2.54f; }
    float ppcY() const override { return 96.f / 2.54f; }
    void setCursorCatched(bool c) override { catched = c; }
    bool isCursorCatched() const override { return catched; }
    void requestQuit() override { quitRequested = true; }
    // Keeps its own pointer so a test can reach the current processor, and still passes it to the
    // base class. The pointer is not owned.
    void setInputProcessor(InputProcessor* p) override {
        processor = p;
        Application::setInputProcessor(p);
    }

    float frameTime = 1.f / 60.f;
    // Writing these sizes notifies nobody; the test has to call the menu manager's resize itself.
    int windowWidth = 1280;
    int windowHeight = 720;
    bool catched = false;
    bool quitRequested = false;
    InputProcessor* processor = nullptr;
};

// Hears what the menus ask of the music.
class MusicRecorder : public NullAudio {
public:
    // Keeps only the latest request and drops the track, so a second call overwrites the first.
    void setMusicVolume(MusicTrack, float volume, bool relative) override {
        lastVolume = volume;
        lastRelative = relative;
    }
    float lastVolume = -1.f;
    bool lastRelative = false;
};

class FakeMenuApp : public MenuApp {
public:
    explicit FakeMenuApp(std::filesystem::path dataDir)
        : dataDir_(std::move(dataDir)), store_(dataDir_, dataDir_, settings_, mappings_) {
        // The raw pointer is taken before the move, because afterwards the local unique_ptr is
        // null.
        auto backend = std::make_unique<FakeJoystickBackend>();
        joysticks = backend.get();
        controllers_ = std::make_unique<ControllerManager>(std::move(backend));
        core_.attachListeners(nullptr, &music, nullptr);
    }
    // Runs before any member is destroyed, so the core drops its pointer to the music recorder
    // while both still exist.
    ~FakeMenuApp() override { core_.attachListeners(nullptr, nullptr, nullptr); }

    const std::filesystem::path& getDataDirectory() const override { return dataDir_; }
    BackgroundExecutor& executor() override { return executor_; }
    Application& application() override { return window; }
    ControllerManager& controllers() override { return *controllers_; }
    ControllerAssignment& controllerAssignment() override { return assignment_; }
    ControllerMappings& controllerMappings() override { return mappings_; }
    GameSettings& settings() override { return settings_; }
    GameSettingsStore& settingsStore() override { return store_; }
    GameCore& core() override { return core_; }
    // Only counts the request; the pairing and the listener are ignored and no match begins.
    void startMatch(const TeamPairing&, MatchListener*) override { ++matchesStarted; }
    void quit() override { ++quits; }

    ScriptedApplication window;
    // Not owned: the backend was handed to the controller manager, and tests use this pointer to
    // script the pads.
    FakeJoystickBackend* joysticks = nullptr;
    MusicRecorder music;
    int matchesStarted = 0;
    int quits = 0;

private:
    std::filesystem::path dataDir_;
    GameSettings settings_;
    ControllerMappings mappings_;
    // Must stay below the folder, settings and mappings, since members are built in declaration
    // order and the store's constructor is given all three.
    GameSettingsStore store_;
    BackgroundExecutor executor_;
    std::unique_ptr<ControllerManager> controllers_;
    ControllerAssignment assignment_;
    // Fixed seeds, so every test starts its core from the same ones.
    GameCore core_{GameCore::Seeds{1, 2}};
};

}  // namespace tv::test
