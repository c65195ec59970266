#pragma once
// Children on top of each other, each given the whole area, drawn back to front; the
// preferred size is the largest child's.

#include "ui/layout/Widget.h"

namespace tv::ui {

class Stack : public WidgetGroup {
public:
    void add(Actor& actor) { addActor(actor); }
    void layout() override;
    float getPrefWidth() override;
    float getPrefHeight() override;
    float getMinWidth() override;
    float getMinHeight() override;
};

}  // namespace tv::ui
