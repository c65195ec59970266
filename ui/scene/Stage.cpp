/*
 * Routes window input to actors and runs the act and draw passes over the tree. Input is flipped
 * to stage coordinates and the pointer's window position is kept, so that act() can repeat the
 * hover test when actors move under it. A press goes to the actor hit, whose listeners may enter
 * touchFocuses_; drags and the release then go to those entries without a hit test. Listeners may
 * change focus, hover or the tree while being called, so state is updated before the calls and
 * checked again after them.
 */
#include "ui/scene/Stage.h"

#include <algorithm>
#include <limits>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx/ShapeRenderer.h"
#include "platform/gfx/SpriteBatch.h"
#include "ui/scene/EventListener.h"

namespace tv::ui {

// root_ is the stage's first member, so the other members are not yet built when this runs. That
// is also why the stage sets the root's size in its own constructor body.
Stage::Root::Root(Stage& stage) { setStage(&stage); }

Stage::Stage(float width, float height) : root_(*this), width_(width), height_(height) {
    root_.setSize(width, height);
    // Room for the usual number of entries without allocating during input; it is not a limit.
    touchFocuses_.reserve(32);
    touchFocusScratch_.reserve(32);
}

Stage::~Stage() {
    // Members are still alive here, so the actors leaving can drop their references.
    clear();
    // clear() has run the focus callback, which may have set a focus again. This last cut of the
    // back reference makes no callback.
    if (keyboardFocus_ && keyboardFocus_->referencingStage_ == this) keyboardFocus_->referencingStage_ = nullptr;
    keyboardFocus_ = nullptr;
}

void Stage::resize(int width, int height) {
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    root_.setSize(width_, height_);
    root_.invalidateHierarchy();
    // Children that fill their parent follow on the next validate.
    for (Actor* child : root_.getChildren()) {
        if (child->getFillParent()) child->invalidate();
    }
}

void Stage::clear() {
    // Touch focus is cancelled first, while the actors are still in the tree for the listeners
    // that get the touchUp. The keyboard focus is cleared separately because it may lie outside
    // the tree. Hover is dropped without exit events.
    cancelTouchFocus();
    root_.clearChildren();
    setKeyboardFocus(nullptr);
    pointerOver_.fill(nullptr);
}

void Stage::act(float delta) {
    // The clock moves first, so hover events fired below carry the new time.
    time_ += delta;
    // The layout may have moved actors under a resting pointer.
    for (int pointer = 0; pointer < kMaxPointers; ++pointer) {
        // Pointer 0 is the mouse, which hovers with no button down, but has no known position
        // until its first input. The others hover only while touched.
        const bool active = pointer == 0 ? mouseSeen_ : pointerTouched_[pointer];
        if (!active) continue;
        Vec2f stage = screenToStageCoordinates(pointerScreen_[pointer]);
        updateHover(pointer, stage.x, stage.y);
    }
    root_.act(delta);
}

void Stage::draw() {
    // Made here and not in the constructor, since it needs a GL context.
    if (!ownBatch_) ownBatch_ = std::make_unique<SpriteBatch>();
    draw(*ownBatch_, ownShapeRenderer());
}

ShapeRenderer& Stage::ownShapeRenderer() {
    if (!ownShapes_) ownShapes_ = std::make_unique<ShapeRenderer>(5000, shapeShader_);
    return *ownShapes_;
}

void Stage::draw(SpriteBatch& batch, ShapeRenderer& shapes) {
    batch_ = &batch;
    shapes_ = &shapes;
    glViewport(0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_));
    const glm::mat4 projection = glm::ortho(0.f, width_, 0.f, height_, -1.f, 1.f);
    batch.setProjectionMatrix(projection);
    batch.setTransformMatrix(glm::mat4(1.f));
    shapes.setProjectionMatrix(projection);
    shapes.setTransformMatrix(glm::mat4(1.f));
    drawTree();
    batch_ = nullptr;
    shapes_ = nullptr;
}

void Stage::drawTree() {
    // Layout must be settled before drawing, because draw reads positions and sizes as they stand.
    root_.validate();
    scissors_.clear();
    // The scissor stack is tied to the batch for this pass only, and cleared on both sides so that
    // no clip carries over into another pass.
    scissors_.attach(batch_);
    batch_->begin();
    root_.draw(*batch_, 1.f);
    batch_->end();
    scissors_.attach(nullptr);
    scissors_.clear();
}

Actor* Stage::hit(float stageX, float stageY, bool touchable) {
    Vec2f local = root_.parentToLocalCoordinates({stageX, stageY});
    return root_.hit(local.x, local.y, touchable);
}

// Flips y: at height 600, window y 590 becomes stage y 10. The flip is its own inverse, so
// stageToScreenCoordinates does the same sum.
Vec2f Stage::screenToStageCoordinates(Vec2f screen) const { return {screen.x, height_ - screen.y}; }

Vec2f Stage::stageToScreenCoordinates(Vec2f stage) const { return {stage.x, height_ - stage.y}; }

bool Stage::setKeyboardFocus(Actor* actor) {
    if (keyboardFocus_ == actor) return true;
    // The actor may have become another stage's focus since, so its back reference is cleared only
    // if it still names this stage.
    if (keyboardFocus_ && keyboardFocus_->referencingStage_ == this) keyboardFocus_->referencingStage_ = nullptr;
    keyboardFocus_ = actor;
    if (actor) actor->referencingStage_ = this;
    // Called after the new focus is stored, so getKeyboardFocus() in the callback agrees with its
    // argument. Setting the same focus again returns early and calls nothing.
    if (focusChanged_) focusChanged_(actor);
    return true;
}

void Stage::addTouchFocus(EventListener& listener, Actor& listenerActor, Actor& target, int pointer, int button) {
    // An exact duplicate would deliver every drag twice to the same listener.
    for (const TouchFocus& f : touchFocuses_) {
        if (f.listener == &listener && f.listenerActor == &listenerActor && f.target == &target &&
            f.pointer == pointer && f.button == button) {
            return;
        }
    }
    touchFocuses_.push_back(TouchFocus{&listener, &listenerActor, &target, pointer, button});
}

void Stage::removeTouchFocus(EventListener& listener, Actor& listenerActor, Actor& target, int pointer, int button) {
    std::erase_if(touchFocuses_, [&](const TouchFocus& f) {
        return f.listener == &listener && f.listenerActor == &listenerActor && f.target == &target &&
               f.pointer == pointer && f.button == button;
    });
}

void Stage::sendCancel(const TouchFocus& focus) {
    // A local event, not event_, because a cancel can come from a listener that is still handling
    // event_.
    InputEvent event;
    // The lowest float lies far outside any ordinary actor, so a bounds test on this release fails
    // and it doesn't pass for a click.
    const float nowhere = std::numeric_limits<float>::lowest();
    startPointerEvent(event, InputEventType::touchUp, {nowhere, nowhere}, focus.pointer, focus.button);
    event.touchFocus = true;
    event.cancelledTouch_ = true;
    event.setTarget(focus.target);
    event.setListenerActor(focus.listenerActor);
    focus.listener->handle(event);
}

// Cancels the entries for which cancelIt returns true. It is a plain function pointer, so the
// callers' lambdas capture nothing and get their data through context, which must live until this
// returns.
void Stage::cancelFocusEntries(bool (*cancelIt)(const TouchFocus&, const void*), const void* context) {
    // Take the entries out first: a cancelled listener may add or remove touch focus.
    std::vector<TouchFocus> cancelled;
    for (auto it = touchFocuses_.begin(); it != touchFocuses_.end();) {
        if (cancelIt(*it, context)) {
            cancelled.push_back(*it);
            it = touchFocuses_.erase(it);
        } else {
            ++it;
        }
    }
    for (const TouchFocus& focus : cancelled) sendCancel(focus);
}

void Stage::cancelTouchFocus() {
    if (touchFocuses_.empty()) return;
    cancelFocusEntries([](const TouchFocus&, const void*) { return true; }, nullptr);
}

void Stage::cancelTouchFocus(Actor& actor) {
    cancelFocusEntries(
        [](const TouchFocus& f, const void* a) {
            return f.listenerActor->isDescendantOf(*static_cast<const Actor*>(a));
        },
        &actor);
}

void Stage::cancelTouchFocusExcept(EventListener& listener, Actor& listenerActor) {
    struct Keep {
        EventListener* listener;
        Actor* actor;
    } keep{&listener, &listenerActor};
    cancelFocusEntries(
        [](const TouchFocus& f, const void* k) {
            const Keep& kept = *static_cast<const Keep*>(k);
            // Both listener and actor must match to be kept, as one listener may serve several
            // actors. The pair keeps its entries for all pointers and buttons.
            return !(f.listener == kept.listener && f.listenerActor == kept.actor);
        },
        &keep);
}

bool Stage::hasTouchFocus(const Actor& actor) const {
    return std::any_of(touchFocuses_.begin(), touchFocuses_.end(),
                       [&](const TouchFocus& f) { return f.listenerActor == &actor || f.target == &actor; });
}

Actor* Stage::getMouseOverActor(int pointer) const {
    return pointer >= 0 && pointer < kMaxPointers ? pointerOver_[pointer] : nullptr;
}

void Stage::unfocus(Actor& actor) {
    if (keyboardFocus_ == &actor) setKeyboardFocus(nullptr);
    // No events to a leaving actor's listeners: it may be half destroyed.
    std::erase_if(touchFocuses_, [&](const TouchFocus& f) { return f.listenerActor == &actor; });
    for (TouchFocus& f : touchFocuses_) {
        // The press goes on with the listener's own actor as target: if a label inside a button
        // goes, the button's listener still gets the release. Entries listening on the leaving
        // actor are already erased, so it can't come back as the new target.
        if (f.target == &actor) f.target = f.listenerActor;
    }
    for (Actor*& over : pointerOver_) {
        if (over == &actor) over = nullptr;
    }
}

void Stage::actorLeaving(Actor& actor) {
    // Cancelled while the entries still exist, so the listeners hear of it; unfocus then drops
    // what is left, including entries those listeners may have added.
    cancelFocusEntries([](const TouchFocus& f, const void* a) { return f.listenerActor == a; }, &actor);
    unfocus(actor);
}

void Stage::forgetListener(const EventListener& listener) {
    std::erase_if(touchFocuses_, [&](const TouchFocus& f) { return f.listener == &listener; });
}

Vec2f Stage::movePointer(int pointer, int screenX, int screenY) {
    // Does no range check: touch() tests the pointer before calling, and mouseMoved() passes 0.
    pointerScreen_[pointer] = Vec2f{static_cast<float>(screenX), static_cast<float>(screenY)};
    return screenToStageCoordinates(pointerScreen_[pointer]);
}

void Stage::startPointerEvent(InputEvent& event, InputEventType type, Vec2f stage, int pointer, int button) {
    // event_ is reused for every input, so the handled mark and fields of the last one must be
    // wiped first.
    event.reset();
    event.setStage(this);
    event.type = type;
    event.stageX = stage.x;
    event.stageY = stage.y;
    event.pointer = pointer;
    event.button = button;
    event.time = time_;
}

bool Stage::fireAtHit(InputEvent& event) {
    Actor* target = hit(event.stageX, event.stageY, true);
    if (!target) target = &root_;
    target->fire(event);
    return event.isHandled();
}

void Stage::fireHover(Actor& actor, InputEventType type, Vec2f stage, int pointer, Actor* related) {
    InputEvent event;
    startPointerEvent(event, type, stage, pointer, 0);
    event.relatedActor = related;
    actor.fire(event);
}

Actor* Stage::updateHover(int pointer, float stageX, float stageY) {
    Actor* over = hit(stageX, stageY, true);
    Actor* last = pointerOver_[pointer];
    if (over == last) return over;
    // Stored before any event is fired, so a listener that asks for the hovered actor gets the new
    // one. If the exit handler removes that actor, unfocus clears this slot and the enter below is
    // skipped.
    pointerOver_[pointer] = over;
    if (last) fireHover(*last, InputEventType::exit, {stageX, stageY}, pointer, over);
    // The exit may have removed or changed things; enter what is there now.
    if (over && pointerOver_[pointer] == over) fireHover(*over, InputEventType::enter, {stageX, stageY}, pointer, last);
    return over;
}

bool Stage::deliverToTouchFocus(InputEvent& event) {
    // A copy: listeners may change the touch focus while handling.
    touchFocusScratch_.clear();
    for (const TouchFocus& f : touchFocuses_) {
        if (f.pointer == event.pointer) touchFocusScratch_.push_back(f);
    }
    bool handled = false;
    for (const TouchFocus& f : touchFocusScratch_) {
        // Looks the entry up again, since an earlier listener may have dropped it. The target is
        // left out of the comparison because unfocus may have replaced it; the current one is
        // used.
        auto still = std::find_if(touchFocuses_.begin(), touchFocuses_.end(), [&](const TouchFocus& g) {
            return g.listener == f.listener && g.listenerActor == f.listenerActor && g.pointer == f.pointer &&
                   g.button == f.button;
        });
        if (still == touchFocuses_.end()) continue;
        const TouchFocus focus = *still;
        // Erased before the call, so the press is already over for the listener. The copy above is
        // needed because the erase, and any change the listener makes, invalidates the iterator.
        if (event.type == InputEventType::touchUp) touchFocuses_.erase(still);
        event.setTarget(focus.target);
        event.setListenerActor(focus.listenerActor);
        event.touchFocus = true;
        if (focus.listener->handle(event)) event.handle();
        handled = handled || event.isHandled();
    }
    return handled;
}

bool Stage::touchDown(int screenX, int screenY, int pointer, int button) {
    return touch(InputEventType::touchDown, screenX, screenY, pointer, button);
}

bool Stage::touchDragged(int screenX, int screenY, int pointer) {
    // A drag belongs to no button; its receivers are chosen by pointer alone, so 0 is just a
    // filler.
    return touch(InputEventType::touchDragged, screenX, screenY, pointer, 0);
}

bool Stage::touchUp(int screenX, int screenY, int pointer, int button) {
    return touch(InputEventType::touchUp, screenX, screenY, pointer, button);
}

bool Stage::touch(InputEventType type, int screenX, int screenY, int pointer, int button) {
    // Checked before the per-pointer arrays are indexed.
    if (pointer < 0 || pointer >= kMaxPointers) return false;
    const bool down = type == InputEventType::touchDown;
    const bool up = type == InputEventType::touchUp;
    if (down || up) pointerTouched_[pointer] = down;
    if (down && pointer == 0) mouseSeen_ = true;
    const Vec2f stage = movePointer(pointer, screenX, screenY);
    // Hover goes first, so an actor gets its enter before the touchDown. For a release it waits
    // until the listeners have had their touchUp.
    if (!up) updateHover(pointer, stage.x, stage.y);
    bool handled = false;
    if (down) {
        startPointerEvent(event_, type, stage, pointer, button);
        handled = fireAtHit(event_);
    } else if (!touchFocuses_.empty()) {
        startPointerEvent(event_, type, stage, pointer, button);
        handled = deliverToTouchFocus(event_);
    }
    if (!up) return handled;
    if (pointer != 0) {
        // A lifted finger hovers over nothing.
        if (Actor* last = pointerOver_[pointer]) {
            pointerOver_[pointer] = nullptr;
            fireHover(*last, InputEventType::exit, stage, pointer, nullptr);
        }
    } else {
        // The mouse stays where it was released, so hover is tested again in case the release
        // changed the tree.
        updateHover(0, stage.x, stage.y);
    }
    return handled;
}

bool Stage::mouseMoved(int screenX, int screenY) {
    mouseSeen_ = true;
    const Vec2f stage = movePointer(0, screenX, screenY);
    updateHover(0, stage.x, stage.y);
    startPointerEvent(event_, InputEventType::mouseMoved, stage, 0, 0);
    return fireAtHit(event_);
}

bool Stage::scrolled(float amountX, float amountY) {
    // A scroll brings no position, so it goes to the actor under the mouse's last known one.
    startPointerEvent(event_, InputEventType::scrolled, screenToStageCoordinates(pointerScreen_[0]), 0, 0);
    event_.scrollAmountX = amountX;
    event_.scrollAmountY = amountY;
    return fireAtHit(event_);
}

bool Stage::fireKey(InputEventType type, int keycode) {
    // Key events have no stage point or pointer; reset clears what the last pointer input left.
    event_.reset();
    event_.setStage(this);
    event_.type = type;
    event_.keyCode = keycode;
    event_.time = time_;
    Actor* target = keyboardFocus_ ? keyboardFocus_ : &root_;
    target->fire(event_);
    return event_.isHandled();
}

bool Stage::keyDown(int keycode) {
    bool handled = fireKey(InputEventType::keyDown, keycode);
    // The fallback listener hears key presses only; keyUp has no such step.
    if (!handled && keyListener_) handled = keyListener_(keycode);
    return handled;
}

bool Stage::keyUp(int keycode) { return fireKey(InputEventType::keyUp, keycode); }

}  // namespace tv::ui
