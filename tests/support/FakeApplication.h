/*
 * Stands in for the platform window in tests: size and density come from the constructor or the
 * setters, the cursor state and input processor are merely remembered, and each frame lasts a
 * fixed 1/60 second.
 */
#pragma once
// An Application with a screen size and density the test sets, and nothing else.

#include "platform/window/Application.h"

namespace tv::test {

class FakeApplication : public Application {
public:
    FakeApplication(int width, int height, float ppc) : width_(width), height_(height), ppc_(ppc) {}

    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void setPpc(float ppc) { ppc_ = ppc; }

    float deltaTime() const override { return 1.f / 60.f; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    float ppcX() const override { return ppc_; }
    float ppcY() const override { return ppc_; }
    void setCursorCatched(bool catched) override { catched_ = catched; }
    bool isCursorCatched() const override { return catched_; }
    void requestQuit() override {}
    // Keeps only the pointer, so the test must keep the processor alive while it is set.
    void setInputProcessor(InputProcessor* processor) override { processor_ = processor; }
    InputProcessor* inputProcessor() const override { return processor_; }
    // Runs the task at once, before returning, so nothing is queued for a later frame.
    void postRunnable(std::function<void()> task) override { task(); }

private:
    int width_;
    int height_;
    float ppc_;
    bool catched_ = false;
    InputProcessor* processor_ = nullptr;
};

}  // namespace tv::test
