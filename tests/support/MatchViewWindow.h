#pragma once
// The fixture of the window tests of the match picture: a match of two plain squads drawn
// by MatchView in a 1280 x 720 window on the test display (skipped without one). The
// window, the core, its camera, the flat shader and the view are made in that order and
// dropped in reverse. A subclass sets the match up before the camera is made (prepare),
// adjusts the view's context (configure) and gives the pads (entries: none by default).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/control/ControllerAssignment.h"
#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "hud/HudTestSupport.h"
#include "platform/files/Files.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/window/Screenshot.h"
#include "support/FramePixels.h"
#include "support/GlWindow.h"
#include "view/match/MatchView.h"
#include "view/render/GameCamera.h"

namespace tv::test {

class MatchViewWindow : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    // Screenshots go to the test output's folder of this name.
    explicit MatchViewWindow(std::string area) : area_(std::move(area)) {}

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (DISPLAY is not set)";
        files::setAssetsRoot(TORVANTA_ASSETS_DIR);
        output_ = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / area_;
        std::filesystem::create_directories(output_);
        window_ = std::make_unique<GlWindow>(kWidth, kHeight);
        ASSERT_TRUE(window_->ok()) << window_->error();

        match_ = std::make_unique<HudMatch>(false);
        prepare(*match_);
        GameCore& core = *match_->core;
        core.camera().setAspect(static_cast<float>(kWidth) / kHeight);
        core.camera().configure(60.f, 5.f, 0.f);
        camera_ = std::make_unique<GameCamera>(core.camera(), static_cast<float>(kWidth), static_cast<float>(kHeight));
        flat_ = std::make_unique<ShaderProgram>(ShaderProgram::createFlatShader());
        MatchView::Context context;
        context.core = &core;
        context.camera = camera_.get();
        context.flatShader = flat_.get();
        configure(context);
        view_ = std::make_unique<MatchView>(context);
        match_->attach(view_.get());
        match_->start(entries());
    }
    void TearDown() override {
        view_.reset();
        flat_.reset();
        camera_.reset();
        match_.reset();
        window_.reset();
    }

    // After the match is made (GameConfig is fresh then), before its camera.
    virtual void prepare(HudMatch&) {}
    virtual void configure(MatchView::Context&) {}
    virtual std::vector<ControllerAssignment::Entry> entries() { return {}; }

    GameCore& core() { return *match_->core; }
    // One displayed frame: a fixed step, then the current step mode draws.
    void frame() {
        core().update(kStep);
        core().render();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void save(const std::string& name) {
        std::string error;
        EXPECT_TRUE(saveScreenshot(output_ / name, &error)) << error;
    }
    // The frame just drawn, whole or around a point.
    static FramePixels whole() { return FramePixels(kWidth, kHeight); }
    static FramePixels patch(int cx, int cy, int radius) { return FramePixels::around(kWidth, kHeight, cx, cy, radius); }

    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<HudMatch> match_;
    std::unique_ptr<GameCamera> camera_;
    std::unique_ptr<ShaderProgram> flat_;
    std::unique_ptr<MatchView> view_;

private:
    std::string area_;
    std::filesystem::path output_;
};

}  // namespace tv::test
