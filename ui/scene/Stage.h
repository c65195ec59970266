#pragma once
// The root of a UI: a root group filling the window, an orthographic view in window pixels
// (origin bottom left), input from the window (tv::InputProcessor, y down) turned into
// events on the hit actor, touch focus per pointer, hover (enter/exit) per pointer, and the
// keyboard focus, which may be any actor, also one outside the tree. Key events go to the
// focus and bubble; when none handles one, the stage key listener gets it.
//
// Built without GL: act, layout, events and focus run headless. draw() needs a GL context
// and makes its SpriteBatch and ShapeRenderer on first use (or uses ones lent to it); the
// shape renderer is shared with widgets that draw shapes. An idle act allocates nothing.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/input/InputProcessor.h"
#include "ui/draw/ScissorStack.h"
#include "ui/scene/Event.h"
#include "ui/scene/Group.h"

namespace tv {
class ShaderProgram;
class ShapeRenderer;
class SpriteBatch;
}  // namespace tv

namespace tv::ui {

class EventListener;

class Stage : public InputProcessor {
public:
    static constexpr int kMaxPointers = 20;

    // width, height: the window's drawable size, pixels.
    Stage(float width, float height);
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The window changed size: new viewport; the root fills it.
    void resize(int width, int height);
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }

    Group& getRoot() { return root_; }
    void addActor(Actor& actor) { root_.addActor(actor); }
    // Removes every actor from the root and drops focus, touch focus and hover.
    void clear();

    // Advances the clock, refreshes hover for a moved layout, and acts every actor.
    void act(float delta);
    // Lays out and draws the tree with the stage's own batch and shape renderer.
    void draw();
    // The program the stage's own shape renderer draws with (not owned; it must outlive the
    // stage's drawing); none: one of its own. Before the first draw.
    void setShapeShader(const ShaderProgram* shader) { shapeShader_ = shader; }
    // The stage's own shape renderer, also for drawing outside the tree (made on first use).
    ShapeRenderer& ownShapeRenderer();
    // With a lent batch and renderer (kept only for this call).
    void draw(SpriteBatch& batch, ShapeRenderer& shapes);
    // Valid while draw() runs: what widgets draw with.
    SpriteBatch* getBatch() const { return batch_; }
    ShapeRenderer* getShapeRenderer() const { return shapes_; }
    ScissorStack& getScissors() { return scissors_; }
    double getTime() const { return time_; }

    // The deepest actor at a stage point, or nullptr.
    Actor* hit(float stageX, float stageY, bool touchable);
    Vec2f screenToStageCoordinates(Vec2f screen) const;  // window (y down) to stage (y up)
    Vec2f stageToScreenCoordinates(Vec2f stage) const;

    // Keyboard focus. Returns false when the actor refused (never, today). nullptr clears.
    bool setKeyboardFocus(Actor* actor);
    Actor* getKeyboardFocus() const { return keyboardFocus_; }
    // Called after the focus chain for a key that nobody handled; returns whether handled.
    void setKeyListener(std::function<bool(int keycode)> onKeyDown) { keyListener_ = std::move(onKeyDown); }
    // Called after every change of the keyboard focus with the new focus (may be nullptr).
    void setFocusChangedListener(std::function<void(Actor*)> onChange) { focusChanged_ = std::move(onChange); }

    // Touch focus: the listener gets the pointer's drags and release directly.
    void addTouchFocus(EventListener& listener, Actor& listenerActor, Actor& target, int pointer, int button);
    void removeTouchFocus(EventListener& listener, Actor& listenerActor, Actor& target, int pointer, int button);
    // Sends a cancelling touchUp to every touch-focus listener and forgets them all.
    void cancelTouchFocus();
    // The same for every listener on `actor` and its descendants.
    void cancelTouchFocus(Actor& actor);
    // The same for every listener except `listener` on `listenerActor` (a scroll pane takes
    // the pointer from its children).
    void cancelTouchFocusExcept(EventListener& listener, Actor& listenerActor);
    bool hasTouchFocus(const Actor& actor) const;  // some pointer's focus lies on the actor
    Actor* getMouseOverActor(int pointer) const;

    // Drops every reference to the actor (focus, touch focus, hover) without telling its
    // listeners; called when an actor is destroyed.
    void unfocus(Actor& actor);
    // The actor leaves the stage alive: its touch-focus listeners get a cancelling touchUp
    // (a press in progress ends without a click), then every reference goes.
    void actorLeaving(Actor& actor);
    // Drops the touch focus entries of a listener that goes away.
    void forgetListener(const EventListener& listener);

    // InputProcessor: window coordinates, y down.
    bool keyDown(int keycode) override;
    bool keyUp(int keycode) override;
    bool touchDown(int screenX, int screenY, int pointer, int button) override;
    bool touchUp(int screenX, int screenY, int pointer, int button) override;
    bool touchDragged(int screenX, int screenY, int pointer) override;
    bool mouseMoved(int screenX, int screenY) override;
    bool scrolled(float amountX, float amountY) override;

private:
    struct TouchFocus {
        EventListener* listener = nullptr;
        Actor* listenerActor = nullptr;
        Actor* target = nullptr;
        int pointer = 0;
        int button = 0;
    };
    class Root : public Group {
    public:
        explicit Root(Stage& stage);
    };

    void drawTree();
    // Keeps the pointer's window position; returns it in stage coordinates.
    Vec2f movePointer(int pointer, int screenX, int screenY);
    // Clears `event` and fills it for pointer input at a stage point, now.
    void startPointerEvent(InputEvent& event, InputEventType type, Vec2f stage, int pointer, int button);
    // Fires at the touchable actor under the event's point (the root when none); returns
    // whether it was handled.
    bool fireAtHit(InputEvent& event);
    // Touch down, dragged or up: a press goes to the actor hit, drags and the release to
    // the pointer's touch focus; the pointer hovers where it is pressed or dragged.
    bool touch(InputEventType type, int screenX, int screenY, int pointer, int button);
    void fireHover(Actor& actor, InputEventType type, Vec2f stage, int pointer, Actor* related);
    // Fires a key event at the keyboard focus (the root when none).
    bool fireKey(InputEventType type, int keycode);
    Actor* updateHover(int pointer, float stageX, float stageY);
    bool deliverToTouchFocus(InputEvent& event);
    void cancelFocusEntries(bool (*keep)(const TouchFocus&, const void*), const void* context);
    void sendCancel(const TouchFocus& focus);

    Root root_;
    float width_ = 0.f;
    float height_ = 0.f;
    double time_ = 0.0;
    Actor* keyboardFocus_ = nullptr;
    std::function<bool(int)> keyListener_;
    std::function<void(Actor*)> focusChanged_;
    std::vector<TouchFocus> touchFocuses_;
    std::vector<TouchFocus> touchFocusScratch_;
    std::array<Actor*, kMaxPointers> pointerOver_{};
    std::array<bool, kMaxPointers> pointerTouched_{};
    std::array<Vec2f, kMaxPointers> pointerScreen_{};
    bool mouseSeen_ = false;
    InputEvent event_;  // reused for every input
    ScissorStack scissors_;
    std::unique_ptr<SpriteBatch> ownBatch_;
    std::unique_ptr<ShapeRenderer> ownShapes_;
    const ShaderProgram* shapeShader_ = nullptr;
    SpriteBatch* batch_ = nullptr;
    ShapeRenderer* shapes_ = nullptr;
};

}  // namespace tv::ui
