#pragma once
// The node of the UI tree: bounds (y up, in its parent's frame), origin, scale and rotation
// (drawn by the widgets that use them; hits and coordinates use the translation only),
// colour, visibility, touchability, actions and listeners, and the layout protocol
// (preferred, minimum and maximum sizes; invalidate; validate lays out only when needed).
// Screens own their actors; a Group holds non-owning pointers. Destroying or removing an
// actor clears every stage reference to it (keyboard focus, touch focus, hover).

#include <memory>
#include <vector>

#include "core/maths/ColorUtil.h"
#include "ui/scene/Geometry.h"

namespace tv {
class SpriteBatch;
}

namespace tv::ui {

class Action;
class Event;
class EventListener;
class Group;
class Stage;

enum class Touchable {
    enabled,       // the actor and its children can be hit
    disabled,      // neither the actor nor its children
    childrenOnly,  // only its children
};

class Actor {
public:
    Actor();
    virtual ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    // Runs the actions; a finished action is removed.
    virtual void act(float delta);
    // Draws at (getX(), getY()), which during draw are stage coordinates: a group shifts its
    // children by its own position while it draws them (frames are translations).
    // parentAlpha multiplies every alpha.
    virtual void draw(SpriteBatch& batch, float parentAlpha);
    // The part of the actor (in its own coordinates) that its draw covers at full alpha when
    // its colour and its parents' are opaque, so that nothing under it need be drawn; empty
    // when none (the default).
    virtual Rect getOpaqueArea() const { return {}; }
    // The deepest actor at (x, y) in local coordinates, or nullptr. With `touchable` set,
    // actors that are not touchable are passed over.
    virtual Actor* hit(float x, float y, bool touchable);

    // Fires the event with this actor as target: capture listeners from the root down to
    // here, then this actor's listeners and each ancestor's (bubbling) until stopped.
    // Returns whether it was cancelled.
    bool fire(Event& event);
    // Calls this actor's listeners (capture or normal) for an event already under way;
    // returns whether it was cancelled.
    bool notify(Event& event, bool capture);

    // The actor owns its listeners. Returns the listener.
    template <typename L>
    L* addListener(std::unique_ptr<L> listener) {
        L* raw = listener.get();
        addOwnedListener(std::move(listener), false);
        return raw;
    }
    template <typename L>
    L* addCaptureListener(std::unique_ptr<L> listener) {
        L* raw = listener.get();
        addOwnedListener(std::move(listener), true);
        return raw;
    }
    bool removeListener(EventListener* listener);
    bool removeCaptureListener(EventListener* listener);
    void clearListeners();
    const std::vector<std::unique_ptr<EventListener>>& getListeners() const { return listeners_; }
    const std::vector<std::unique_ptr<EventListener>>& getCaptureListeners() const { return captureListeners_; }

    // The actor owns its actions; addAction points the action at this actor.
    void addAction(std::unique_ptr<Action> action);
    void removeAction(Action* action);
    void clearActions();
    bool hasActions() const;
    const std::vector<std::unique_ptr<Action>>& getActions() const { return actions_; }

    // The tree. getParent and getStage are virtual so that a widget that is not itself in the
    // tree can report a part's place (a value selector reports its label's).
    virtual Group* getParent() const { return parent_; }
    virtual Stage* getStage() const { return stage_; }
    Group* parentGroup() const { return parent_; }  // the real parent, never overridden
    bool hasParent() const { return parent_ != nullptr; }
    bool isDescendantOf(const Actor& actor) const;  // true for the actor itself
    bool isAscendantOf(const Actor& actor) const;   // true for the actor itself
    // Removes the actor from its parent; false when it had none.
    bool remove();

    // Geometry, in the parent's frame.
    virtual float getX() const { return x_; }
    virtual float getY() const { return y_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    float getRight() const { return getX() + width_; }
    float getTop() const { return getY() + height_; }
    void setX(float x);
    void setY(float y);
    void setPosition(float x, float y);
    void moveBy(float dx, float dy);
    void setWidth(float width);
    void setHeight(float height);
    void setSize(float width, float height);
    // Invalidates the layout when the size changes.
    void setBounds(float x, float y, float width, float height);

    float getOriginX() const { return originX_; }
    float getOriginY() const { return originY_; }
    void setOrigin(float x, float y);
    void setOrigin(int align);  // a point of the bounds by alignment bits
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void scaleBy(float amount);
    float getRotation() const { return rotation_; }  // degrees counter-clockwise
    void setRotation(float degrees) { rotation_ = degrees; }
    void rotateBy(float degrees) { rotation_ += degrees; }

    // The tint hook: widgets that change their tint by state override it. setColor and the
    // colour actions change the actor's own colour (baseColor).
    virtual Color getColor() const { return colour_; }
    const Color& baseColor() const { return colour_; }
    void setColor(const Color& colour) { colour_ = colour; }
    void setColor(float r, float g, float b, float a) { colour_ = Color{r, g, b, a}; }
    void setAlpha(float a) { colour_.a = a; }

    virtual bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    Touchable getTouchable() const { return touchable_; }
    void setTouchable(Touchable touchable) { touchable_ = touchable; }
    bool isTouchable() const { return touchable_ == Touchable::enabled; }

    // Coordinates; group frames are translations.
    Vec2f localToParentCoordinates(Vec2f local) const;
    Vec2f parentToLocalCoordinates(Vec2f parent) const;
    Vec2f localToStageCoordinates(Vec2f local) const;
    Vec2f stageToLocalCoordinates(Vec2f stage) const;
    // Contract: `ascendant` is this actor or one of its ancestors.
    Vec2f localToAscendantCoordinates(const Actor& ascendant, Vec2f local) const;

    // Layout. A plain actor's preferred size is its current size; widgets compute theirs.
    virtual float getMinWidth() { return getPrefWidth(); }
    virtual float getMinHeight() { return getPrefHeight(); }
    virtual float getPrefWidth() { return width_; }
    virtual float getPrefHeight() { return height_; }
    virtual float getMaxWidth() { return 0.f; }  // 0: no maximum
    virtual float getMaxHeight() { return 0.f; }
    // Positions and sizes the children (or the text) inside the current bounds.
    virtual void layout() {}
    // Marks this actor for layout.
    virtual void invalidate() { needsLayout_ = true; }
    // Marks this actor and every ancestor (a change of preferred size).
    void invalidateHierarchy();
    // Lays out when marked (a fill-parent actor first takes its parent's or the stage's
    // size); a group then validates its children.
    virtual void validate();
    bool needsLayout() const { return needsLayout_; }
    // Sets the size to the preferred size and validates.
    void pack();
    void setFillParent(bool fill) { fillParent_ = fill; }
    bool getFillParent() const { return fillParent_; }

    // Clipping while drawing: pushes the rectangle (in the drawing frame, that is stage
    // coordinates, like getX() during draw) on the stage's scissor stack, flushing the batch
    // first. Returns false, pushing nothing, when the clipped area is empty or the actor is
    // on no stage; then draw nothing and do not call clipEnd.
    bool clipBegin(float x, float y, float width, float height);
    bool clipBegin() { return clipBegin(x_, y_, width_, height_); }
    void clipEnd();

protected:
    // Called when setBounds and friends change the size; invalidates by default.
    virtual void sizeChanged();
    // Called when the actor joins or leaves a stage (stage may be nullptr).
    virtual void setStage(Stage* stage);

private:
    friend class Group;
    friend class Stage;

    void addOwnedListener(std::unique_ptr<EventListener> listener, bool capture);
    bool removeListenerFrom(std::vector<std::unique_ptr<EventListener>>& list, EventListener* listener);
    void setParent(Group* parent) { parent_ = parent; }
    void forgetStageReferences();

    Group* parent_ = nullptr;
    Stage* stage_ = nullptr;
    Stage* referencingStage_ = nullptr;  // a stage that keeps this actor as keyboard focus
    float x_ = 0.f;
    float y_ = 0.f;
    float width_ = 0.f;
    float height_ = 0.f;
    float originX_ = 0.f;
    float originY_ = 0.f;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    Color colour_{1.f, 1.f, 1.f, 1.f};
    bool visible_ = true;
    bool needsLayout_ = true;
    bool fillParent_ = false;
    bool acting_ = false;
    Touchable touchable_ = Touchable::enabled;
    std::vector<std::unique_ptr<EventListener>> listeners_;
    std::vector<std::unique_ptr<EventListener>> captureListeners_;
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<std::unique_ptr<Action>> retiredActions_;  // removed while acting
    int notifying_ = 0;
    std::vector<std::unique_ptr<EventListener>> retiredListeners_;  // removed while notifying
};

}  // namespace tv::ui
