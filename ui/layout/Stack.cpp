/*
 * Sizes every child to the stack's own area and takes the largest child value on each axis
 * separately. Children preferring 100 by 20 and 60 by 50 give 100 by 50, which neither child asked
 * for; without children the result is 0.
 */
#include "ui/layout/Stack.h"

#include <algorithm>

namespace tv::ui {

void Stack::layout() {
    for (Actor* child : getChildren()) child->setBounds(0.f, 0.f, getWidth(), getHeight());
}

float Stack::getPrefWidth() {
    float best = 0.f;
    for (Actor* child : getChildren()) best = std::max(best, child->getPrefWidth());
    return best;
}

float Stack::getPrefHeight() {
    float best = 0.f;
    for (Actor* child : getChildren()) best = std::max(best, child->getPrefHeight());
    return best;
}

float Stack::getMinWidth() {
    float best = 0.f;
    for (Actor* child : getChildren()) best = std::max(best, child->getMinWidth());
    return best;
}

float Stack::getMinHeight() {
    float best = 0.f;
    for (Actor* child : getChildren()) best = std::max(best, child->getMinHeight());
    return best;
}

}  // namespace tv::ui
