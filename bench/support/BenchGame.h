#pragma once
// The real program in a bench: GameApp with its real factory and joysticks on a
// BenchApplication window, created and sized. The bench disposes of it while the GL context
// is current.

#include <memory>

#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/match/DesktopGameCore.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/SdlJoystickBackend.h"

#include "bench/support/BenchApplication.h"

namespace tv::bench {

struct BenchGame {
    BenchGame(int width, int height) : application(width, height), app(core, application, factory, controllers) {
        app.create();
        app.resize(width, height);
    }

    DesktopGameCore core;
    ControllerManager controllers{std::make_unique<SdlJoystickBackend>()};
    BenchApplication application;
    GameAppFactory factory;
    GameApp app;
};

}  // namespace tv::bench
