/*
 * Makes its one screen in create and hands it each frame until dispose drops it; without a screen,
 * render and a second dispose do nothing.
 */
#include "app/screens/BootApp.h"

#include <epoxy/gl.h>

namespace tv {

BootApp::BootApp(Application& application) : application_(application) {}

void BootApp::create() {
    screen_ = std::make_unique<BootScreen>([this] { return application_.deltaTime(); });
    screen_->show();
}

void BootApp::render() {
    if (screen_) screen_->render(application_.deltaTime());
}

void BootApp::resize(int width, int height) { glViewport(0, 0, width, height); }

void BootApp::dispose() {
    if (screen_) screen_->dispose();
    screen_.reset();
}

}  // namespace tv
