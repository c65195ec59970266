#pragma once
// Stand-in application listener: renders one BootScreen over the desktop application.

#include "app/screens/BootScreen.h"
#include "platform/window/Application.h"
#include "platform/window/ApplicationListener.h"

#include <memory>

namespace tv {

class BootApp : public ApplicationListener {
public:
    explicit BootApp(Application& application);

    void create() override;
    void render() override;
    void resize(int width, int height) override;
    void pause() override {}
    void resume() override {}
    void dispose() override;

private:
    Application& application_;
    std::unique_ptr<BootScreen> screen_;
};

}  // namespace tv
