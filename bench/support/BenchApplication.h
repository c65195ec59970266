#pragma once
// The window as the program sees it in a bench: a fixed size at 96 dots an inch, each frame
// exactly 1/60 s, frames driven by the bench rather than by the desktop loop.

#include "platform/window/Application.h"

namespace tv::bench {

class BenchApplication : public Application {
public:
    BenchApplication(int width, int height) : width_(width), height_(height) {}
    float deltaTime() const override { return 1.f / 60.f; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    float ppcX() const override { return 96.f / 2.54f; }
    float ppcY() const override { return 96.f / 2.54f; }
    void setCursorCatched(bool c) override { catched_ = c; }
    bool isCursorCatched() const override { return catched_; }
    void requestQuit() override {}
    void setInputProcessor(InputProcessor* p) override { processor_ = p; }
    InputProcessor* inputProcessor() const override { return processor_; }

private:
    int width_;
    int height_;
    bool catched_ = false;
    InputProcessor* processor_ = nullptr;
};

}  // namespace tv::bench
