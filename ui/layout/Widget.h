#pragma once
// Bases of the laid-out widgets: their preferred size is their own (0 unless computed) and
// they validate before drawing. Widget is a leaf; WidgetGroup has children.

#include "ui/scene/Group.h"

namespace tv::ui {

class Widget : public Actor {
public:
    float getPrefWidth() override { return 0.f; }
    float getPrefHeight() override { return 0.f; }
    void draw(SpriteBatch& batch, float parentAlpha) override;
};

class WidgetGroup : public Group {
public:
    float getPrefWidth() override { return 0.f; }
    float getPrefHeight() override { return 0.f; }
    void draw(SpriteBatch& batch, float parentAlpha) override;
};

}  // namespace tv::ui
