/*
 * Implements the common behaviour of everything on the stage: running actions, passing events
 * along the parent chain, geometry and deferred layout. Actions and listeners may remove
 * themselves or others while their list is being walked, so removal then moves the entry to a
 * retired list and leaves a null slot; the slots and the retired objects go once the walk ends.
 * Size changes mark the layout as invalid, and validate() carries it out later.
 */
#include "ui/scene/Actor.h"

#include <algorithm>

#include "platform/gfx/SpriteBatch.h"
#include "ui/actions/Action.h"
#include "ui/scene/Event.h"
#include "ui/scene/EventListener.h"
#include "ui/scene/Group.h"
#include "ui/scene/Stage.h"

namespace tv::ui {

Actor::Actor() = default;

Actor::~Actor() {
    // Half destroyed, the actor gets no more events: its references go silently.
    forgetStageReferences();
    // Cleared before leaving the parent, so a setStage(nullptr) during the removal returns early
    // and does not report an actor that is half destroyed.
    stage_ = nullptr;
    if (parent_) parent_->removeActor(*this);
}

void Actor::forgetStageReferences() {
    if (referencingStage_) {
        Stage* stage = referencingStage_;
        // Cleared before the call, so that a nested call does not repeat it.
        referencingStage_ = nullptr;
        stage->unfocus(*this);
    }
    if (stage_) stage_->unfocus(*this);
}

void Actor::act(float delta) {
    if (actions_.empty()) return;
    acting_ = true;
    // Index loop: an action may add actions (appended; they start with the next act, so
    // they take no time from this one) or remove some (retired, not freed, until the end).
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count && i < actions_.size(); ++i) {
        Action* action = actions_[i].get();
        if (!action) continue;
        // The slot is compared again because the action may have removed itself while acting. Its
        // slot is then null and the action already retired, so it must not be retired twice.
        if (action->act(delta) && i < actions_.size() && actions_[i].get() == action) {
            action->setActor(nullptr);
            retiredActions_.push_back(std::move(actions_[i]));
        }
    }
    acting_ = false;
    std::erase(actions_, nullptr);
    retiredActions_.clear();
}

void Actor::draw(SpriteBatch&, float) {}

Actor* Actor::hit(float x, float y, bool touchable) {
    if (touchable && touchable_ != Touchable::enabled) return nullptr;
    if (!isVisible()) return nullptr;
    // The upper edges are excluded, so a point on the border of two adjoining actors hits only
    // one: width 100 accepts x from 0 to just under 100.
    return x >= 0.f && x < width_ && y >= 0.f && y < height_ ? this : nullptr;
}

bool Actor::fire(Event& event) {
    if (!event.getStage()) event.setStage(getStage());
    event.setTarget(this);
    // Capture: root first, down to the target. Recursion keeps this free of allocation.
    struct Capture {
        static void down(Actor* actor, Event& e) {
            if (!actor) return;
            down(actor->parent_, e);
            // Tested after the ancestors have run, so a stop by one of them keeps every level
            // below from being notified.
            if (e.isStopped()) return;
            actor->notify(e, true);
        }
    };
    Capture::down(this, event);
    // The result tells whether the event was cancelled, not whether a listener handled it.
    if (event.isStopped()) return event.isCancelled();
    notify(event, false);
    if (!event.getBubbles() || event.isStopped()) return event.isCancelled();
    for (Actor* actor = parent_; actor; actor = actor->parent_) {
        actor->notify(event, false);
        if (event.isStopped()) break;
    }
    return event.isCancelled();
}

bool Actor::notify(Event& event, bool capture) {
    auto& list = capture ? captureListeners_ : listeners_;
    if (list.empty()) return event.isCancelled();
    event.setListenerActor(this);
    event.setCapture(capture);
    if (!event.getStage()) event.setStage(getStage());
    // Index loop: a listener may add listeners; a removed one is only retired meanwhile.
    ++notifying_;
    // The size is read anew each round, so a listener added during the walk is still called for
    // this event, unlike an action added during act().
    for (std::size_t i = 0; i < list.size(); ++i) {
        EventListener* listener = list[i].get();
        if (!listener) continue;
        if (listener->handle(event)) event.handle();
    }
    // A counter rather than a flag, since a listener may fire another event at the same actor.
    // Only the outermost call compacts, and it does so for both lists because a nested one may
    // have left holes in either.
    if (--notifying_ == 0) {
        std::erase(listeners_, nullptr);
        std::erase(captureListeners_, nullptr);
        retiredListeners_.clear();
    }
    return event.isCancelled();
}

void Actor::addOwnedListener(std::unique_ptr<EventListener> listener, bool capture) {
    if (!listener) return;
    (capture ? captureListeners_ : listeners_).push_back(std::move(listener));
}

bool Actor::removeListenerFrom(std::vector<std::unique_ptr<EventListener>>& list, EventListener* listener) {
    for (auto& entry : list) {
        if (entry.get() != listener) continue;
        // The stage is told while the listener still exists, before it is retired or freed.
        if (Stage* stage = getStage()) stage->forgetListener(*listener);
        if (stage_) stage_->forgetListener(*listener);
        // Erasing here would shift the entries under the index loop of notify() and destroy a
        // listener that may still be running.
        if (notifying_ > 0) {
            retiredListeners_.push_back(std::move(entry));
        } else {
            entry.reset();
            std::erase(list, nullptr);
        }
        return true;
    }
    return false;
}

bool Actor::removeListener(EventListener* listener) { return removeListenerFrom(listeners_, listener); }

bool Actor::removeCaptureListener(EventListener* listener) {
    return removeListenerFrom(captureListeners_, listener);
}

void Actor::clearListeners() {
    for (auto* list : {&listeners_, &captureListeners_}) {
        for (auto& entry : *list) {
            if (!entry) continue;
            if (Stage* stage = getStage()) stage->forgetListener(*entry);
            if (stage_) stage_->forgetListener(*entry);
            if (notifying_ > 0) retiredListeners_.push_back(std::move(entry));
        }
        if (notifying_ == 0) list->clear();
    }
}

void Actor::addAction(std::unique_ptr<Action> action) {
    if (!action) return;
    action->setActor(this);
    actions_.push_back(std::move(action));
}

void Actor::removeAction(Action* action) {
    for (auto& entry : actions_) {
        if (entry.get() == action) {
            entry->setActor(nullptr);
            if (acting_) {
                retiredActions_.push_back(std::move(entry));
            } else {
                entry.reset();
                std::erase(actions_, nullptr);
            }
            return;
        }
    }
}

void Actor::clearActions() {
    for (auto& entry : actions_) {
        if (!entry) continue;
        entry->setActor(nullptr);
        if (acting_) retiredActions_.push_back(std::move(entry));
    }
    if (!acting_) actions_.clear();
}

bool Actor::hasActions() const {
    // Size alone would not do: while act() runs, finished and removed actions leave null slots.
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a != nullptr; });
}

bool Actor::isDescendantOf(const Actor& actor) const {
    // The walk starts at the actor itself, so an actor counts as its own descendant and ascendant.
    for (const Actor* a = this; a; a = a->parent_) {
        if (a == &actor) return true;
    }
    return false;
}

bool Actor::isAscendantOf(const Actor& actor) const { return actor.isDescendantOf(*this); }

bool Actor::remove() { return parent_ ? parent_->removeActor(*this) : false; }

void Actor::setX(float x) { x_ = x; }
void Actor::setY(float y) { y_ = y; }
void Actor::setPosition(float x, float y) {
    x_ = x;
    y_ = y;
}
void Actor::moveBy(float dx, float dy) {
    x_ += dx;
    y_ += dy;
}

void Actor::setWidth(float width) { setSize(width, height_); }
void Actor::setHeight(float height) { setSize(width_, height); }

void Actor::setSize(float width, float height) {
    // Layouts set the same bounds again and again; without this test each would invalidate the
    // child anew. Moving an actor does not come this way and leaves its layout valid.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    sizeChanged();
}

void Actor::setBounds(float x, float y, float width, float height) {
    x_ = x;
    y_ = y;
    setSize(width, height);
}

void Actor::setOrigin(float x, float y) {
    originX_ = x;
    originY_ = y;
}

void Actor::setOrigin(int align) {
    // Taken from the current size and not updated by later resizing. An actor of 100 by 40 gets
    // (50, 20) for the centre and (0, 40) for left and top.
    float ox = width_ / 2.f;
    float oy = height_ / 2.f;
    if (align & Align::left) ox = 0.f;
    if (align & Align::right) ox = width_;
    if (align & Align::bottom) oy = 0.f;
    if (align & Align::top) oy = height_;
    setOrigin(ox, oy);
}

void Actor::setScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
}

void Actor::scaleBy(float amount) {
    scaleX_ += amount;
    scaleY_ += amount;
}

// Only the position counts in these conversions; scale and origin are ignored.
Vec2f Actor::localToParentCoordinates(Vec2f local) const { return {local.x + getX(), local.y + getY()}; }

Vec2f Actor::parentToLocalCoordinates(Vec2f parent) const { return {parent.x - getX(), parent.y - getY()}; }

Vec2f Actor::localToStageCoordinates(Vec2f local) const {
    for (const Actor* a = this; a; a = a->parent_) local = a->localToParentCoordinates(local);
    return local;
}

Vec2f Actor::stageToLocalCoordinates(Vec2f stage) const {
    // As the conversions are pure shifts, the actor's own origin on the stage is enough: origin
    // (30, 50) turns stage point (45, 70) into (15, 20).
    Vec2f origin = localToStageCoordinates({0.f, 0.f});
    return {stage.x - origin.x, stage.y - origin.y};
}

Vec2f Actor::localToAscendantCoordinates(const Actor& ascendant, Vec2f local) const {
    // If the given actor is not above this one, the walk runs to the root and yields stage
    // coordinates.
    for (const Actor* a = this; a && a != &ascendant; a = a->parent_) local = a->localToParentCoordinates(local);
    return local;
}

void Actor::invalidateHierarchy() {
    invalidate();
    // An ancestor's sizes may depend on this actor, so the whole chain has to lay out again.
    for (Actor* a = parent_; a; a = a->parent_) a->invalidate();
}

void Actor::validate() {
    if (fillParent_) {
        float w = 0.f;
        float h = 0.f;
        // Directly below the root the stage's size is used, deeper down the parent's. This
        // precedes the layout test because a changed size normally invalidates the layout.
        if (parent_ && parent_ != (stage_ ? &stage_->getRoot() : nullptr)) {
            w = parent_->getWidth();
            h = parent_->getHeight();
        } else if (stage_) {
            w = stage_->getWidth();
            h = stage_->getHeight();
        } else if (parent_) {
            w = parent_->getWidth();
            h = parent_->getHeight();
        }
        if (parent_ || stage_) setSize(w, h);
    }
    if (!needsLayout_) return;
    // Cleared before layout(), so an invalidation raised during it stays pending for the next
    // validate().
    needsLayout_ = false;
    layout();
}

void Actor::pack() {
    setSize(getPrefWidth(), getPrefHeight());
    validate();
}

bool Actor::clipBegin(float x, float y, float width, float height) {
    Stage* stage = getStage();
    if (!stage || !(width > 0.f) || !(height > 0.f)) return false;
    // The rectangle is passed on as given, without conversion from local coordinates. On false
    // nothing was pushed, so clipEnd() must be skipped or it would pop an enclosing clip.
    return stage->getScissors().push(Rect{x, y, width, height});
}

void Actor::clipEnd() {
    if (Stage* stage = getStage()) stage->getScissors().pop();
}

void Actor::sizeChanged() { invalidate(); }

void Actor::setStage(Stage* stage) {
    if (stage_ == stage) return;
    // The old stage is told while stage_ still points to it; the pointer changes afterwards.
    if (stage_) stage_->actorLeaving(*this);
    stage_ = stage;
}

}  // namespace tv::ui
