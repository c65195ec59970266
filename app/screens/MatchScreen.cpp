#include "app/screens/MatchScreen.h"

#include "app/shell/GameApp.h"
#include "core/match/GameCore.h"
#include "core/support/AudioSink.h"
#include "input/devices/ControllerManager.h"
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

void MatchScreen::draw() { core_.render(); }

}  // namespace tv
