/*
 * Scrolls one widget behind a clipped area and draws its bars. Two positions are kept per axis:
 * the amount, which input, flings and bounces change, and the visual position, which act moves
 * after it and placeWidget turns into widget and knob positions. layout decides which bars are in
 * use and how far each axis can go, and the listeners, clamping and hit testing depend on those
 * results. Touches pass the bar listener in the capture phase first, and what it leaves can become
 * a pan or fling of the content.
 */
#include "menus/widgets/PatchedScrollPane.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/gfx/SpriteBatch.h"
#include "ui/actions/Interpolation.h"
#include "ui/scene/Event.h"
#include "ui/scene/Stage.h"
#include "ui/skin/Drawable.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {

float minWidthOf(const ui::Drawable* d) { return d ? d->getMinWidth() : 0.f; }
float minHeightOf(const ui::Drawable* d) { return d ? d->getMinHeight() : 0.f; }

// The bounds are relative to the pane, so its position is added here. A style without this
// drawable draws nothing.
void drawIn(SpriteBatch& batch, ui::Drawable* d, float ox, float oy, const ui::Rect& r) {
    if (d) d->draw(batch, ox + r.x, oy + r.y, r.width, r.height);
}

// Moves `from` towards `to`: at least 200 px/s, faster when far (7 times the distance per second).
float approach(float from, float to, float delta) {
    // The two speeds meet at about 29 px. In a frame of 0.016 s a gap of 100 closes by 11.2 px and
    // a gap of 10 by 3.2 px; the min keeps the step from passing the target.
    if (from < to) return std::min(to, from + std::max(200.f * delta, (to - from) * 7.f * delta));
    if (from > to) return std::max(to, from - std::max(200.f * delta, (from - to) * 7.f * delta));
    return from;
}

}  // namespace

// Knob drags and track clicks; it catches the touch before the content sees it.
class PatchedScrollPane::BarListener : public ui::InputListener {
public:
    explicit BarListener(PatchedScrollPane& pane) : pane_(pane) {}

    // Returning true claims the pointer. Only a touch on a knob sets draggingPointer_, so moves
    // after a track click are ignored by touchDragged.
    bool touchDown(ui::InputEvent& event, float x, float y, int pointer, int button) override {
        PatchedScrollPane& p = pane_;
        // One knob drag at a time; a second finger must not replace the stored pointer and handle
        // position.
        if (p.draggingPointer_ != -1) return false;
        if (pointer == 0 && button != 0) return false;
        if (p.getScrollBarAlpha() <= 0.f) return false;  // faded bars leave the content its touches
        if (p.scrollX_ && p.hScrollBounds_.contains(x, y)) {
            event.stop();
            p.resetFade();
            if (p.hKnobBounds_.contains(x, y)) {
                p.lastPoint_ = {x, y};
                p.handlePosition_ = p.hKnobBounds_.x;
                p.touchScrollH_ = true;
                p.draggingPointer_ = pointer;
                return true;
            }
            // A track click moves by one whole area: with an area of 200 and an amount of 300, a
            // click left of the knob gives 100. setScrollX keeps the result in range.
            p.setScrollX(p.amountX_ + p.areaWidth_ * (x < p.hKnobBounds_.x ? -1.f : 1.f));
            return true;
        }
        if (p.scrollY_ && p.vScrollBounds_.contains(x, y)) {
            event.stop();
            p.resetFade();
            if (p.vKnobBounds_.contains(x, y)) {
                p.lastPoint_ = {x, y};
                p.handlePosition_ = p.vKnobBounds_.y;
                p.touchScrollV_ = true;
                p.draggingPointer_ = pointer;
                return true;
            }
            // Below the knob (y up) is further down the content.
            p.setScrollY(p.amountY_ + p.areaHeight_ * (y < p.vKnobBounds_.y ? 1.f : -1.f));
            return true;
        }
        return false;
    }

    void touchUp(ui::InputEvent&, float, float, int pointer, int) override {
        PatchedScrollPane& p = pane_;
        // Another finger lifting must not end the drag.
        if (pointer != p.draggingPointer_) return;
        p.touchScrollH_ = false;
        p.touchScrollV_ = false;
        p.draggingPointer_ = -1;
    }

    void touchDragged(ui::InputEvent&, float x, float y, int pointer) override {
        PatchedScrollPane& p = pane_;
        if (pointer != p.draggingPointer_) return;
        if (p.touchScrollH_) {
            // The unclamped position is what accumulates. After the pointer has been pulled past
            // the end of the track, the knob therefore waits until the pointer comes back to it.
            p.handlePosition_ += x - p.lastPoint_.x;
            const float lo = p.hScrollBounds_.x;
            const float hi = p.hScrollBounds_.x + p.hScrollBounds_.width - p.hKnobBounds_.width;
            const float at = std::clamp(p.handlePosition_, lo, std::max(lo, hi));
            // A track from 0 to 200 with a knob of 50 leaves 150 to travel, so a knob at 75 means
            // 0.5. When the knob fills the track there is no travel, and the test avoids dividing
            // by zero.
            if (hi > lo) p.setScrollPercentX((at - lo) / (hi - lo));
        } else if (p.touchScrollV_) {
            p.handlePosition_ += y - p.lastPoint_.y;
            const float lo = p.vScrollBounds_.y;
            const float hi = p.vScrollBounds_.y + p.vScrollBounds_.height - p.vKnobBounds_.height;
            const float at = std::clamp(p.handlePosition_, lo, std::max(lo, hi));
            // Reversed because y grows upwards while the scroll amount grows downwards: a knob at
            // the top of the track means 0.
            if (hi > lo) p.setScrollPercentY(1.f - (at - lo) / (hi - lo));
        }
        p.lastPoint_ = {x, y};
        // Skips the smoothing, so that the knob stays under the pointer.
        p.updateVisualScroll();
    }

private:
    PatchedScrollPane& pane_;
};

// Drag and fling of the content, only while a bar is in use.
class PatchedScrollPane::Gestures : public ui::GestureListener {
public:
    explicit Gestures(PatchedScrollPane& pane) : pane_(pane) {}

    // The base class sees the event first; a touch down it handled then stops a running fling, so
    // the content halts under the finger.
    bool handle(ui::Event& event) override {
        const bool handled = ui::GestureListener::handle(event);
        auto* input = dynamic_cast<ui::InputEvent*>(&event);
        if (handled && input && input->type == ui::InputEventType::touchDown) pane_.flingTimer_ = 0.f;
        return handled;
    }

    void pan(ui::InputEvent&, float, float, float deltaX, float deltaY) override {
        PatchedScrollPane& p = pane_;
        if (!p.scrollX_ && !p.scrollY_) return;
        p.resetFade();
        // The content follows the finger: moving right lowers amountX, and moving up, where deltaY
        // is positive, raises amountY. clampAmounts still allows the overscroll.
        p.amountX_ -= deltaX;
        p.amountY_ += deltaY;
        p.clampAmounts();
        // Once the content is dragged, a child that received the touch down must not go on to
        // treat it as a click.
        p.cancelChildrenTouchFocus();
    }

    void fling(ui::InputEvent&, float velocityX, float velocityY, int) override {
        PatchedScrollPane& p = pane_;
        if (!p.scrollX_ && !p.scrollY_) return;
        // Each axis is tested by itself: a fling of 200 sideways and 100 upwards only starts the
        // horizontal movement.
        if (std::abs(velocityX) > kFlingThreshold) {
            p.flingTimer_ = p.flingTime_;
            p.velocityX_ = velocityX;
            p.cancelChildrenTouchFocus();
        }
        if (std::abs(velocityY) > kFlingThreshold) {
            p.flingTimer_ = p.flingTime_;
            // Negated so that act can subtract both velocities alike. An upward 600 is stored as
            // -600 and makes amountY grow, as in pan.
            p.velocityY_ = -velocityY;
            p.cancelChildrenTouchFocus();
        }
    }

private:
    PatchedScrollPane& pane_;
};

class PatchedScrollPane::Wheel : public ui::InputListener {
public:
    explicit Wheel(PatchedScrollPane& pane) : pane_(pane) {}

    bool scrolled(ui::InputEvent&, float, float, float amountX, float amountY) override {
        PatchedScrollPane& p = pane_;
        bool moved = false;
        if (p.scrollY_ && amountY != 0.f) {
            p.resetFade();
            // One notch is a quarter of 90% of the area, or of 5% of the range if that is more. An
            // area of 400 gives 90 px with a range of 1000, but 250 px with a range of 20000.
            p.setScrollY(p.amountY_ + std::max(p.areaHeight_ * 0.9f, p.maxY_ * 0.05f) / 4.f * amountY);
            moved = true;
        } else if (p.scrollX_ && (amountX != 0.f || amountY != 0.f)) {
            // A plain wheel scrolls sideways where there is only a horizontal bar.
            p.resetFade();
            const float notches = amountX != 0.f ? amountX : amountY;
            p.setScrollX(p.amountX_ + std::max(p.areaWidth_ * 0.9f, p.maxX_ * 0.05f) / 4.f * notches);
            moved = true;
        }
        // True even when the amount was already at its end, so a wheel turn over a scrollable axis
        // counts as handled there too.
        return moved;
    }

private:
    PatchedScrollPane& pane_;
};

PatchedScrollPane::PatchedScrollPane(ui::Actor* widget, const ui::Skin& skin, std::string_view styleName)
    : PatchedScrollPane(widget, skin.get<ui::ScrollPaneStyle>(styleName)) {}

PatchedScrollPane::PatchedScrollPane(ui::Actor* widget, const ui::ScrollPaneStyle& style) : style_(style) {
    // A capture listener, so that it can stop a touch on a bar before the content or the gesture
    // listener receives it.
    addCaptureListener(std::make_unique<BarListener>(*this));
    // The pointer is kept for isPanning and for cancelChildrenTouchFocus, which has to spare this
    // listener.
    gestures_ = addListener(std::make_unique<Gestures>(*this));
    addListener(std::make_unique<Wheel>(*this));
    setWidget(widget);
    setSize(kInitialSize, kInitialSize);
    // Starts the rest period, so that the bars show at first and fade only after it has passed.
    fadeDelay_ = fadeDelaySeconds_;
}

PatchedScrollPane::~PatchedScrollPane() = default;

void PatchedScrollPane::setWidget(ui::Actor* widget) {
    if (widget == this) throw std::invalid_argument("widget cannot be the scroll pane.");
    if (widget_ == widget) return;
    if (widget_) removeActor(*widget_);
    widget_ = widget;
    if (widget_) addActor(*widget_);
    invalidateHierarchy();
}

void PatchedScrollPane::childrenChanged() {
    // The widget can also be removed as an ordinary child, without setWidget. Dropping the pointer
    // here keeps layout and placeWidget from using a widget that is no longer in the pane.
    if (widget_ && indexOf(*widget_) < 0) widget_ = nullptr;
    ui::WidgetGroup::childrenChanged();
}

void PatchedScrollPane::setStyle(const ui::ScrollPaneStyle& style) {
    style_ = style;
    invalidateHierarchy();
}

void PatchedScrollPane::setScrollingDisabled(bool x, bool y) {
    disableX_ = x;
    disableY_ = y;
    invalidate();
}

void PatchedScrollPane::setFadeScrollBars(bool fade) {
    if (fadeScrollBars_ == fade) return;
    fadeScrollBars_ = fade;
    // Bars that had already faded must become visible again. The layout is redone as well, because
    // permanent bars take room from the area.
    if (!fade) fadeAlpha_ = 1.f;
    invalidate();
}

void PatchedScrollPane::setOverscroll(bool x, bool y) {
    overscrollX_ = x;
    overscrollY_ = y;
}

void PatchedScrollPane::setupOverscroll(float distance, float speedMin, float speedMax) {
    overscrollDistance_ = distance;
    overscrollSpeedMin_ = speedMin;
    overscrollSpeedMax_ = speedMax;
}

void PatchedScrollPane::clampAmounts() {
    // With clamping off, pans and flings may run beyond the range; setScrollX and setScrollY still
    // limit theirs.
    if (!clamp_) return;
    // An axis without a bar does not move at all.
    const float dx = overscrollX_ ? overscrollDistance_ : 0.f;
    const float dy = overscrollY_ ? overscrollDistance_ : 0.f;
    // With a range of 300 and an overscroll of 50 the amount may run from -50 to 350.
    amountX_ = scrollX_ ? std::clamp(amountX_, -dx, maxX_ + dx) : 0.f;
    amountY_ = scrollY_ ? std::clamp(amountY_, -dy, maxY_ + dy) : 0.f;
}

// No overscroll here, so a jump set from code, the wheel or a knob stays within the content. The
// range comes from the last layout, which never makes it negative.
void PatchedScrollPane::setScrollX(float pixels) { amountX_ = std::clamp(pixels, 0.f, maxX_); }
void PatchedScrollPane::setScrollY(float pixels) { amountY_ = std::clamp(pixels, 0.f, maxY_); }

void PatchedScrollPane::updateVisualScroll() {
    visualX_ = amountX_;
    visualY_ = amountY_;
    placeWidget();
}

float PatchedScrollPane::getScrollPercentX() const {
    // An overscrolled amount reports as 0 or 1, and an axis with nothing to scroll as 0 rather
    // than a division by zero.
    return maxX_ > 0.f ? std::clamp(amountX_ / maxX_, 0.f, 1.f) : 0.f;
}
float PatchedScrollPane::getScrollPercentY() const {
    return maxY_ > 0.f ? std::clamp(amountY_ / maxY_, 0.f, 1.f) : 0.f;
}
void PatchedScrollPane::setScrollPercentX(float percent) { setScrollX(maxX_ * std::clamp(percent, 0.f, 1.f)); }
void PatchedScrollPane::setScrollPercentY(float percent) { setScrollY(maxY_ * std::clamp(percent, 0.f, 1.f)); }

void PatchedScrollPane::scrollTo(float x, float y, float width, float height) {
    // The area and widget sizes used below are set by layout, so a pending one has to run first.
    validate();
    float ax = amountX_;
    if (x + width > ax + areaWidth_) ax = x + width - areaWidth_;
    // Tested last so that the left edge wins when the rectangle is wider than the area.
    if (x < ax) ax = x;
    setScrollX(ax);
    // From the widget's top, as amountY counts.
    const float top = widgetHeight_ - y - height;
    float ay = amountY_;
    if (top + height > ay + areaHeight_) ay = top + height - areaHeight_;
    if (top < ay) ay = top;
    setScrollY(ay);
}

bool PatchedScrollPane::isPanning() const { return gestures_ && gestures_->isPanning(); }

float PatchedScrollPane::getScrollBarAlpha() const {
    if (!fadeScrollBars_) return 1.f;
    return ui::interpolation::smooth(std::clamp(fadeAlpha_, 0.f, 1.f));
}

void PatchedScrollPane::resetFade() {
    fadeAlpha_ = 1.f;
    fadeDelay_ = fadeDelaySeconds_;
}

void PatchedScrollPane::cancelChildrenTouchFocus() {
    // The pane's own gesture listener keeps its focus, or the pan that led here would end with it.
    if (ui::Stage* stage = getStage()) stage->cancelTouchFocusExcept(*gestures_, *this);
}

void PatchedScrollPane::layout() {
    const ui::Drawable* bg = style_.background;
    const float bgL = bg ? bg->getLeftWidth() : 0.f;
    const float bgR = bg ? bg->getRightWidth() : 0.f;
    const float bgT = bg ? bg->getTopHeight() : 0.f;
    const float bgB = bg ? bg->getBottomHeight() : 0.f;
    areaWidth_ = getWidth() - bgL - bgR;
    areaHeight_ = getHeight() - bgT - bgB;
    const float ww = widget_ ? widget_->getPrefWidth() : 0.f;
    const float wh = widget_ ? widget_->getPrefHeight() : 0.f;
    // Strictly larger: a widget that fits exactly gets no bar.
    scrollX_ = widget_ && !disableX_ && ww > areaWidth_;
    scrollY_ = widget_ && !disableY_ && wh > areaHeight_;
    const float vBar = std::max(minWidthOf(style_.vScroll), minWidthOf(style_.vScrollKnob));
    const float hBar = std::max(minHeightOf(style_.hScroll), minHeightOf(style_.hScrollKnob));
    // In a pane of 200 by 200 without a background and with bars 10 thick, a widget of 195 by 300
    // needs the vertical bar. That leaves a width of 190, so the horizontal bar comes in too and
    // the height also drops to 190.
    if (!fadeScrollBars_) {
        // Bars that stay take room from the area, which may bring in the other bar.
        if (scrollY_) {
            areaWidth_ -= vBar;
            if (!scrollX_ && widget_ && !disableX_ && ww > areaWidth_) scrollX_ = true;
        }
        if (scrollX_) {
            areaHeight_ -= hBar;
            if (!scrollY_ && widget_ && !disableY_ && wh > areaHeight_) {
                scrollY_ = true;
                areaWidth_ -= vBar;
            }
        }
    }
    // A permanent horizontal bar lies below the area, so the area starts above it. Fading bars lie
    // over the content and take no room.
    area_ = ui::Rect{bgL, bgB + (!fadeScrollBars_ && scrollX_ ? hBar : 0.f), areaWidth_, areaHeight_};
    // A smaller widget is stretched to fill the area, and on a disabled axis it gets exactly the
    // area's size. The range below is therefore never negative.
    widgetWidth_ = disableX_ ? areaWidth_ : std::max(areaWidth_, ww);
    widgetHeight_ = disableY_ ? areaHeight_ : std::max(areaHeight_, wh);
    maxX_ = widgetWidth_ - areaWidth_;
    maxY_ = widgetHeight_ - areaHeight_;
    hScrollBounds_ = ui::Rect{bgL, bgB, areaWidth_, hBar};
    vScrollBounds_ = ui::Rect{getWidth() - bgR - vBar, area_.y, vBar, areaHeight_};
    // The range may just have shrunk, so the old amounts are limited again before the widget is
    // placed.
    clampAmounts();
    if (widget_) widget_->setSize(widgetWidth_, widgetHeight_);
    placeWidget();
}

void PatchedScrollPane::placeWidget() {
    if (widgetWidth_ > 0.f) {
        // The knob covers the same share of the track as the area does of the widget: 200 of 800
        // gives a knob of 50, unless its drawable needs more.
        const float knobW = std::max(minWidthOf(style_.hScrollKnob), areaWidth_ * areaWidth_ / widgetWidth_);
        // Clamped, so that the knob stops at the end of the track while the content overscrolls.
        const float px = maxX_ > 0.f ? std::clamp(visualX_ / maxX_, 0.f, 1.f) : 0.f;
        hKnobBounds_ = ui::Rect{hScrollBounds_.x + (hScrollBounds_.width - knobW) * px, hScrollBounds_.y, knobW,
                                hScrollBounds_.height};
    }
    if (widgetHeight_ > 0.f) {
        const float knobH = std::max(minHeightOf(style_.vScrollKnob), areaHeight_ * areaHeight_ / widgetHeight_);
        const float py = maxY_ > 0.f ? std::clamp(visualY_ / maxY_, 0.f, 1.f) : 0.f;
        vKnobBounds_ = ui::Rect{vScrollBounds_.x, vScrollBounds_.y + (vScrollBounds_.height - knobH) * (1.f - py),
                                vScrollBounds_.width, knobH};
    }
    if (!widget_) return;
    // The widget's top meets the area's top at amount 0.
    widget_->setPosition(area_.x - visualX_, area_.y + areaHeight_ - widgetHeight_ + visualY_);
    if (auto* group = dynamic_cast<ui::Group*>(widget_)) {
        // The visible part in the widget's own coordinates, with y upwards. For a height of 1000,
        // an area of 400 and a visual amount of 100 it runs from 500 to 900.
        group->setCullingArea(ui::Rect{visualX_, widgetHeight_ - areaHeight_ - visualY_, areaWidth_, areaHeight_});
    }
}

// The order matters: fling and bounce change the amounts first, then the visual position follows
// them, and only then is the widget placed.
void PatchedScrollPane::act(float delta) {
    ui::WidgetGroup::act(delta);
    const bool panning = isPanning();
    const bool dragging = isDragging();
    // While a pan or knob drag lasts the countdown stands still. After it the delay runs out
    // first, and then the opacity falls to 0 over fadeAlphaSeconds_.
    if (fadeScrollBars_ && !panning && !dragging) {
        fadeDelay_ -= delta;
        if (fadeDelay_ <= 0.f) fadeAlpha_ = std::max(0.f, fadeAlpha_ - delta / fadeAlphaSeconds_);
    }
    if (flingTimer_ > 0.f) {
        resetFade();
        const float k = flingTimer_ / flingTime_;  // the fling slows down linearly
        // As the speed falls evenly to 0, a fling covers about half its velocity times flingTime_:
        // 800 px/s over 1 s moves some 400 px.
        amountX_ -= velocityX_ * k * delta;
        amountY_ -= velocityY_ * k * delta;
        clampAmounts();
        // At the overscroll limit the rest of the fling is dropped for that axis; the other one
        // may run on.
        if (amountX_ <= -overscrollDistance_ || amountX_ >= maxX_ + overscrollDistance_) velocityX_ = 0.f;
        if (amountY_ <= -overscrollDistance_ || amountY_ >= maxY_ + overscrollDistance_) velocityY_ = 0.f;
        flingTimer_ -= delta;
        if (flingTimer_ <= 0.f) {
            velocityX_ = 0.f;
            velocityY_ = 0.f;
        }
    }
    if (!panning) {
        // Back from the overscroll: faster the further out.
        const float range = overscrollSpeedMax_ - overscrollSpeedMin_;
        if (overscrollX_ && scrollX_) {
            if (amountX_ < 0.f) {
                resetFade();
                // At 25 px out of 50 the return speed is 30 + 170 / 2 = 115 px/s, and at the limit
                // it is 200. The check after it makes the amount land exactly on the edge instead
                // of crossing it.
                amountX_ += (overscrollSpeedMin_ + range * -amountX_ / overscrollDistance_) * delta;
                if (amountX_ > 0.f) amountX_ = 0.f;
            } else if (amountX_ > maxX_) {
                resetFade();
                amountX_ -= (overscrollSpeedMin_ + range * (amountX_ - maxX_) / overscrollDistance_) * delta;
                if (amountX_ < maxX_) amountX_ = maxX_;
            }
        }
        if (overscrollY_ && scrollY_) {
            if (amountY_ < 0.f) {
                resetFade();
                amountY_ += (overscrollSpeedMin_ + range * -amountY_ / overscrollDistance_) * delta;
                if (amountY_ > 0.f) amountY_ = 0.f;
            } else if (amountY_ > maxY_) {
                resetFade();
                amountY_ -= (overscrollSpeedMin_ + range * (amountY_ - maxY_) / overscrollDistance_) * delta;
                if (amountY_ < maxY_) amountY_ = maxY_;
            }
        }
    }
    // Easing is only for jumps such as wheel turns, track clicks and the way back from overscroll.
    // During a pan, knob drag or fling it would make the content lag behind.
    if (smoothScrolling_ && flingTimer_ <= 0.f && !panning && !dragging) {
        visualX_ = approach(visualX_, amountX_, delta);
        visualY_ = approach(visualY_, amountY_, delta);
    } else {
        visualX_ = amountX_;
        visualY_ = amountY_;
    }
    placeWidget();
}

ui::Actor* PatchedScrollPane::hit(float x, float y, bool touchable) {
    if (x < 0.f || x >= getWidth() || y < 0.f || y >= getHeight()) return nullptr;
    if (!isVisible()) return nullptr;
    if (touchable && getTouchable() == ui::Touchable::disabled) return nullptr;
    const bool bars = getScrollBarAlpha() > 0.f;
    // A visible bar in use wins over the content beneath it, so the pane itself is the target.
    // Once faded it no longer takes the hit.
    if (bars && scrollX_ && hScrollBounds_.contains(x, y)) return this;
    if (bars && scrollY_ && vScrollBounds_.contains(x, y)) return this;
    // Outside the area the children are not asked, so parts of the widget that are scrolled out of
    // view cannot be hit.
    if (!area_.contains(x, y)) return touchable && !isTouchable() ? nullptr : this;
    return ui::WidgetGroup::hit(x, y, touchable);
}

float PatchedScrollPane::getPrefWidth() {
    const ui::Drawable* bg = style_.background;
    float w = widget_ ? widget_->getPrefWidth() : 0.f;
    if (bg) w += bg->getLeftWidth() + bg->getRightWidth();
    // scrollY_ is the result of the last layout, so the bar's width is counted only once a layout
    // has found the bar necessary.
    if (!fadeScrollBars_ && scrollY_) w += std::max(minWidthOf(style_.vScroll), minWidthOf(style_.vScrollKnob));
    return w;
}

float PatchedScrollPane::getPrefHeight() {
    const ui::Drawable* bg = style_.background;
    float h = widget_ ? widget_->getPrefHeight() : 0.f;
    if (bg) h += bg->getTopHeight() + bg->getBottomHeight();
    if (!fadeScrollBars_ && scrollX_) h += std::max(minHeightOf(style_.hScroll), minHeightOf(style_.hScrollKnob));
    return h;
}

void PatchedScrollPane::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    const Color c = getColor();
    const float alpha = c.a * parentAlpha;
    const Color kept = batch.color();
    if (style_.background) {
        batch.setColor(c.r, c.g, c.b, alpha);
        style_.background->draw(batch, getX(), getY(), getWidth(), getHeight());
        batch.setColor(kept);
    }
    // The children are drawn only if clipBegin succeeds, and only then is there a clip to end.
    if (clipBegin(getX() + area_.x, getY() + area_.y, area_.width, area_.height)) {
        drawChildren(batch, parentAlpha);
        clipEnd();
    }
    // The bars come after the content because fading ones overlap it. Their opacity combines the
    // pane's own with the fade.
    const float barAlpha = alpha * getScrollBarAlpha();
    if (barAlpha > 0.f && (scrollX_ || scrollY_)) {
        batch.setColor(c.r, c.g, c.b, barAlpha);
        if (scrollX_) {
            drawIn(batch, style_.hScroll, getX(), getY(), hScrollBounds_);
            drawIn(batch, style_.hScrollKnob, getX(), getY(), hKnobBounds_);
        }
        if (scrollY_) {
            drawIn(batch, style_.vScroll, getX(), getY(), vScrollBounds_);
            drawIn(batch, style_.vScrollKnob, getX(), getY(), vKnobBounds_);
        }
        // The batch is shared with whatever is drawn next, so its colour is put back.
        batch.setColor(kept);
    }
}

}  // namespace tv
