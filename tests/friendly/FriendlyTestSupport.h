#pragma once
// The whole program headless for the friendly: GameApp with stand-ins for GL and sound, the
// built-in database, and pads on a fake joystick platform that the tests push and press.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/screens/AppScreens.h"
#include "app/screens/MatchScreen.h"
#include "app/screens/MenuHostScreen.h"
#include "app/shell/GameApp.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/match/GameCore.h"
#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuStage.h"
#include "platform/files/Files.h"
#include "platform/input/InputProcessor.h"
#include "support/ScratchFiles.h"

namespace tv::test {

// The default desktop map: buttons 0 PASS, 1 SHOOT, 3 START; axis 0 the stick's x.
inline constexpr int kPassButton = 0;
inline constexpr int kShootButton = 1;
inline constexpr int kStartButton = 3;

class FriendlyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
        home_ = scratchDir("friendly");
        files::setDataDir(home_ / ".Torvanta");
        auto backend = std::make_unique<FakeJoystickBackend>();
        joysticks_ = backend.get();
        controllers_ = std::make_unique<ControllerManager>(std::move(backend));
    }
    void TearDown() override {
        app_.reset();
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
    }

    // Plugs pads, starts the program and waits for the main menu.
    void start(int pads) {
        for (int i = 0; i < pads; ++i) pads_.push_back(joysticks_->plug("Pad " + std::to_string(i)));
        app_ = std::make_unique<GameApp>(core_, application_, factory_, *controllers_);
        app_->create();
        app_->resize(1280, 720);
        // A fresh data directory is a first start; the test of the how-to-play step sets it.
        GameConfig::get().firstStart = false;
        settle();
    }

    MenuManager& menus() { return app_->menuManager(); }
    MenuStage& stage() { return menus().getStage(); }
    InputDevice& device(int pad) { return *controllers_->getDevices().at(static_cast<std::size_t>(pad)); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app_->render();
    }
    // Until no screen change and no fade to black runs.
    void settle() {
        for (int i = 0; i < 300 && (menus().transition() != 0.f || menus().overlay() >= 0.f); ++i) frames(1);
        ASSERT_EQ(menus().transition(), 0.f);
    }
    // Down for two frames, up, then long enough for the menus' repeat delay to pass.
    void press(int pad, int button) {
        joysticks_->setButton(pads_.at(static_cast<std::size_t>(pad)), button, true);
        frames(2);
        joysticks_->setButton(pads_.at(static_cast<std::size_t>(pad)), button, false);
        frames(24);
    }
    // The stick's y grows downward, as a pad's.
    void push(int pad, float x, float y = 0.f) {
        const JoystickId id = pads_.at(static_cast<std::size_t>(pad));
        joysticks_->setAxis(id, 0, x);
        joysticks_->setAxis(id, 1, y);
        frames(2);
        joysticks_->setAxis(id, 0, 0.f);
        joysticks_->setAxis(id, 1, 0.f);
        frames(24);
    }
    bool key(int code) { return stage().keyDown(code); }
    // As the window hands them on: to whatever takes the program's input now, if anything.
    void windowKey(int code) {
        if (InputProcessor* p = application_.inputProcessor()) {
            p->keyDown(code);
            p->keyUp(code);
        }
    }
    // A left click at a stage point (y up), as the window would hand it on.
    void windowClick(float stageX, float stageY) {
        const int x = static_cast<int>(stageX);
        const int y = application_.windowHeight - static_cast<int>(stageY);
        if (InputProcessor* p = application_.inputProcessor()) p->mouseMoved(x, y);
        if (InputProcessor* p = application_.inputProcessor()) p->touchDown(x, y, 0, 0);
        if (InputProcessor* p = application_.inputProcessor()) p->touchUp(x, y, 0, 0);
    }
    void windowMouseMove(float stageX, float stageY) {
        if (InputProcessor* p = application_.inputProcessor()) {
            p->mouseMoved(static_cast<int>(stageX), application_.windowHeight - static_cast<int>(stageY));
        }
    }

    std::filesystem::path home_;
    std::vector<std::string> trace_;
    ScriptedApplication application_;
    StandInFactory factory_{trace_};
    FakeJoystickBackend* joysticks_ = nullptr;
    std::unique_ptr<ControllerManager> controllers_;
    std::vector<JoystickId> pads_;
    GameCore core_{GameCore::Seeds{1, 2}};
    std::unique_ptr<GameApp> app_;
};

}  // namespace tv::test
