/*
 * Lets a test follow what the shell builds and then look inside it. StandInFactory adds a
 * "factory:" entry to the caller's trace at each create call, then returns a double or null; the
 * raw pointers it keeps lead to the newest display and audio backend, whose owners are elsewhere.
 */
#pragma once
// The whole shell without a window, a GL context or a sound device: a scripted application,
// a factory of stand-ins that writes down what it makes, a pad on a fake joystick platform.

#include <memory>
#include <string>
#include <vector>

#include "app/shell/GameAppFactory.h"
#include "audio/FakeAudioBackend.h"
#include "core/support/MatchDisplay.h"
#include "input/FakeJoystickBackend.h"
#include "menus/MenuTestSupport.h"
#include "menus/framework/MenuResources.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/input/InputProcessor.h"
#include "platform/window/Application.h"
#include "platform/window/RenderTaskQueue.h"
#include "view/audio/AudioService.h"

namespace tv::test {

class RecordingDisplay : public MatchDisplay {
public:
    void render() override { ++frames; }
    void setFade(float) override {}
    void settingChanged(SettingKey key) override { settingsChanged.push_back(key); }
    void renderReplay() override {}
    void attach() override {}
    void resetForMatch() override {}
    // Only sets a flag, so a test can still read the counters until the owner destroys the
    // display.
    void dispose() override { disposed = true; }
    int frames = 0;
    bool disposed = false;
    std::vector<SettingKey> settingsChanged;
};

class StandInFactory : public GameAppFactory {
public:
    explicit StandInFactory(std::vector<std::string>& trace) : trace_(trace) {}

    std::unique_ptr<ShaderProgram> createFlatShader() override {
        trace_.push_back("factory:flatShader");
        // No GL context exists to compile a shader in; createMatchView() below ignores its shader
        // argument, so null does no harm there.
        return nullptr;
    }
    std::unique_ptr<MatchDisplay> createMatchView(GameCore&, GameCamera&, ShaderProgram*, bool, OnScreenControls*) override {
        trace_.push_back("factory:matchView");
        auto display = std::make_unique<RecordingDisplay>();
        lastDisplay = display.get();
        return display;
    }
    std::unique_ptr<AudioService> createAudioService() override {
        trace_.push_back("factory:audioService");
        auto backend = std::make_unique<FakeAudioBackend>();
        // Taken before the move, which leaves backend null; the object itself stays at the same
        // address inside the service.
        audio = backend.get();
        return std::make_unique<AudioService>(std::move(backend), true);
    }
    std::unique_ptr<MenuResources> createMenuResources() override {
        trace_.push_back("factory:menuResources");
        return headlessMenuResources();
    }

    // Not owned: null until the matching create call, replaced by the next one, and dangling once
    // the owner has destroyed the object.
    RecordingDisplay* lastDisplay = nullptr;
    FakeAudioBackend* audio = nullptr;

private:
    // Held by reference, so the vector must outlive the factory; a test can add its own entries to
    // it and check the combined order.
    std::vector<std::string>& trace_;
};

}  // namespace tv::test
