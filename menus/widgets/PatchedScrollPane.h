#pragma once
// The scrolling area of every menu screen: one widget seen through an area (the pane less
// its background's insets), scroll bars where the widget is larger than the area, dragging
// and flinging the content, the mouse wheel, knob dragging and track clicks, overscroll of
// up to 50 px that bounces back at 30 to 200 px/s, smooth scrolling, and bars that fade out
// after a second of rest. Drags and flings move the content only while a bar is in use:
// content that fits does not move, and an axis without a bar never moves.
//
// Scroll amounts are pixels from the widget's top-left corner: amountY grows downwards.

#include "ui/layout/Widget.h"
#include "ui/scene/GestureListener.h"
#include "ui/scene/InputListener.h"
#include "ui/skin/Styles.h"

namespace tv {

namespace ui {
class Skin;
}

class PatchedScrollPane : public ui::WidgetGroup {
public:
    static constexpr float kFlingThreshold = 150.f;  // pixels per second
    static constexpr float kInitialSize = 150.f;     // pixels

    // The skin's ScrollPaneStyle of that name. widget may be nullptr.
    PatchedScrollPane(ui::Actor* widget, const ui::Skin& skin, std::string_view styleName = "default");
    PatchedScrollPane(ui::Actor* widget, const ui::ScrollPaneStyle& style);
    ~PatchedScrollPane() override;

    void setWidget(ui::Actor* widget);
    ui::Actor* getWidget() const { return widget_; }
    void setStyle(const ui::ScrollPaneStyle& style);
    const ui::ScrollPaneStyle& getStyle() const { return style_; }

    // Scrolling on or off per axis.
    void setScrollingDisabled(bool x, bool y);
    void setFadeScrollBars(bool fade);
    void setSmoothScrolling(bool smooth) { smoothScrolling_ = smooth; }
    void setFlingTime(float seconds) { flingTime_ = seconds; }
    void setOverscroll(bool x, bool y);
    void setupOverscroll(float distance, float speedMin, float speedMax);
    void setClamp(bool clamp) { clamp_ = clamp; }

    // Whether a bar is in use on that axis (decided by every layout).
    bool isScrollX() const { return scrollX_; }
    bool isScrollY() const { return scrollY_; }
    float getScrollX() const { return amountX_; }
    float getScrollY() const { return amountY_; }
    void setScrollX(float pixels);
    void setScrollY(float pixels);
    float getVisualScrollX() const { return visualX_; }
    float getVisualScrollY() const { return visualY_; }
    // The visual position jumps to the amounts.
    void updateVisualScroll();
    float getMaxX() const { return maxX_; }
    float getMaxY() const { return maxY_; }
    float getScrollPercentX() const;
    float getScrollPercentY() const;
    void setScrollPercentX(float percent);
    void setScrollPercentY(float percent);
    // Scrolls so that the rectangle (widget coordinates, y up) is in view.
    void scrollTo(float x, float y, float width, float height);
    float getScrollWidth() const { return areaWidth_; }
    float getScrollHeight() const { return areaHeight_; }
    bool isFlinging() const { return flingTimer_ > 0.f; }
    float getVelocityX() const { return velocityX_; }
    float getVelocityY() const { return velocityY_; }
    bool isPanning() const;
    bool isDragging() const { return touchScrollH_ || touchScrollV_; }
    // Opacity of the bars, 0..1.
    float getScrollBarAlpha() const;

    void act(float delta) override;
    void draw(SpriteBatch& batch, float parentAlpha) override;
    ui::Actor* hit(float x, float y, bool touchable) override;
    void layout() override;
    float getPrefWidth() override;
    float getPrefHeight() override;
    float getMinWidth() override { return 0.f; }
    float getMinHeight() override { return 0.f; }

private:
    class BarListener;
    class Gestures;
    class Wheel;
    friend class BarListener;
    friend class Gestures;
    friend class Wheel;

    void clampAmounts();
    void resetFade();
    void placeWidget();
    void cancelChildrenTouchFocus();
    void childrenChanged() override;

    ui::ScrollPaneStyle style_;
    ui::Actor* widget_ = nullptr;
    Gestures* gestures_ = nullptr;

    ui::Rect area_;  // the widget's window in the pane
    ui::Rect hScrollBounds_, hKnobBounds_, vScrollBounds_, vKnobBounds_;
    float areaWidth_ = 0.f;
    float areaHeight_ = 0.f;
    float widgetWidth_ = 0.f;
    float widgetHeight_ = 0.f;
    bool scrollX_ = false;
    bool scrollY_ = false;
    bool disableX_ = false;
    bool disableY_ = false;
    float amountX_ = 0.f;
    float amountY_ = 0.f;
    float visualX_ = 0.f;
    float visualY_ = 0.f;
    float maxX_ = 0.f;
    float maxY_ = 0.f;

    bool touchScrollH_ = false;
    bool touchScrollV_ = false;
    ui::Vec2f lastPoint_;
    float handlePosition_ = 0.f;
    int draggingPointer_ = -1;

    bool fadeScrollBars_ = true;
    bool smoothScrolling_ = true;
    bool clamp_ = true;
    bool overscrollX_ = true;
    bool overscrollY_ = true;
    float fadeAlpha_ = 1.f;
    float fadeAlphaSeconds_ = 1.f;
    float fadeDelay_ = 0.f;
    float fadeDelaySeconds_ = 1.f;
    float flingTime_ = 1.f;
    float flingTimer_ = 0.f;
    float velocityX_ = 0.f;
    float velocityY_ = 0.f;
    float overscrollDistance_ = 50.f;
    float overscrollSpeedMin_ = 30.f;
    float overscrollSpeedMax_ = 200.f;
};

}  // namespace tv
