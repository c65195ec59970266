#include "app/screens/MatchScreen.h"

#include "app/shell/GameApp.h"
#include "core/match/GameCore.h"
#include "core/support/AudioSink.h"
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
    FixedStepScreen::render(delta);
}

void MatchScreen::step(float dt) { core_.update(dt); }

void MatchScreen::draw() { core_.render(); }

}  // namespace tv
