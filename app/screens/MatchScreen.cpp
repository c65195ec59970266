#include "app/screens/MatchScreen.h"

#include <epoxy/gl.h>

#include "app/shell/GameApp.h"
#include "core/match/GameCore.h"
#include "core/match/StepModes.h"
#include "core/support/AudioSink.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuStage.h"
#include "platform/window/Application.h"

namespace tv {

MatchScreen::MatchScreen(GameApp& app)
    : FixedStepScreen(StepRemainder::DROP, [&app] { return app.application().deltaTime(); }),
      app_(app),
      core_(app.core()) {}

void MatchScreen::show() { core_.audio().stopMusic(MusicTrack::MENU); }

void MatchScreen::render(float delta) {
    if (!core_.isRunning()) {
        app_.returnFromMatch();
        return;
    }
    // The engine polls the devices it plays with; the joysticks under them are read afresh
    // here, and a controller unplugged now leaves the list (its device reads at rest).
    ControllerManager& controllers = app_.controllers();
    controllers.handleConnections();
    controllers.joysticks().refresh();
    FixedStepScreen::render(delta);
}

void MatchScreen::step(float dt) { core_.update(dt); }

void MatchScreen::draw() {
    // Over the paused match the menus' opaque bars hide their rows of it: the match is drawn
    // only between them (MenuBridge draws the menus unclipped).
    const bool paused = &core_.currentMode() == &core_.stepModes().pauseMode();
    if (paused) {
        MenuStage& menus = app_.menuManager().getStage();
        const auto [first, end] = menus.rowsBetweenBars();
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, first, static_cast<int>(menus.getWidth()), end - first);
    }
    core_.render();
    if (paused) glDisable(GL_SCISSOR_TEST);
}

}  // namespace tv
