/*
 * Keeps an ordered list of borrowed child pointers and passes act, draw, hit, validate and stage
 * changes down through it. Adding and removing keep the list in step with the child's own parent
 * and stage pointers, then call childrenChanged to invalidate the layout. The act, draw and
 * validate walks go by index and re-read the list size, because the actor code they run may edit
 * the list.
 */
#include "ui/scene/Group.h"

#include <algorithm>

#include "ui/scene/Stage.h"

namespace tv::ui {

// Children may outlive the group, so their parent and stage pointers are cut before the list goes.
Group::~Group() {
    for (Actor* child : children_) {
        child->setParent(nullptr);
        child->setStage(nullptr);
    }
    children_.clear();
}

void Group::addActor(Actor& actor) { addActorAt(static_cast<int>(children_.size()), actor); }

void Group::addActorAt(int index, Actor& actor) {
    if (&actor == this) return;
    if (actor.parent_ == this) {
        // Moving within the group keeps the stage references.
        children_.erase(std::find(children_.begin(), children_.end(), &actor));
    } else if (actor.parent_) {
        actor.parent_->removeActor(actor);
    }
    // Clamped after the erase above, so the index counts positions without the actor: with A, B,
    // C, addActorAt(2, A) first leaves B, C and then gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(children_.size()));
    children_.insert(children_.begin() + index, &actor);
    actor.setParent(this);
    actor.setStage(stage_);
    childrenChanged();
}

void Group::addActorBefore(const Actor& before, Actor& actor) {
    int index = indexOf(before);
    addActorAt(index < 0 ? 0 : index, actor);
}

void Group::addActorAfter(const Actor& after, Actor& actor) {
    int index = indexOf(after);
    addActorAt(index < 0 ? static_cast<int>(children_.size()) : index + 1, actor);
}

void Group::detach(Actor& child) {
    child.setParent(nullptr);
    child.setStage(nullptr);
}

bool Group::removeActor(Actor& actor) {
    auto it = std::find(children_.begin(), children_.end(), &actor);
    if (it == children_.end()) return false;
    // The actor leaves the list before detach, so code reached from there already finds it gone.
    children_.erase(it);
    detach(actor);
    childrenChanged();
    return true;
}

void Group::clearChildren() {
    if (children_.empty()) return;
    for (Actor* child : children_) detach(*child);
    children_.clear();
    childrenChanged();
}

int Group::indexOf(const Actor& actor) const {
    auto it = std::find(children_.begin(), children_.end(), &actor);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void Group::act(float delta) {
    Actor::act(delta);
    // Index loop: a child's act may remove children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->act(delta);
}

void Group::draw(SpriteBatch& batch, float parentAlpha) { drawChildren(batch, parentAlpha); }

void Group::drawChildren(SpriteBatch& batch, float parentAlpha) {
    const float alpha = parentAlpha * getColor().a;
    // While drawing, the group's own position is in stage coordinates (its parent shifted
    // it); children are shifted by it the same way, so no batch transform is needed.
    const float ox = x_;
    const float oy = y_;
    const Rect* clip = stage_ ? stage_->getScissors().peek() : nullptr;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Actor* child = children_[i];
        if (!child->isVisible()) continue;
        // These bounds are in the group's coordinates, like the culling area. The clip is in stage
        // coordinates, hence the shift by ox, oy in its test.
        const Rect bounds{child->x_, child->y_, child->width_, child->height_};
        if (cullingArea_ && !cullingArea_->overlaps(bounds)) continue;
        if (clip && !clip->overlaps(Rect{bounds.x + ox, bounds.y + oy, bounds.width, bounds.height})) continue;
        // With the group at (100, 50), a child at (10, 5) stands at (110, 55) during its draw and
        // is put back to (10, 5) afterwards.
        child->x_ += ox;
        child->y_ += oy;
        child->draw(batch, alpha);
        // The child may have gone during its draw; restore only what is still ours.
        if (i < children_.size() && children_[i] == child) {
            child->x_ -= ox;
            child->y_ -= oy;
        }
    }
}

Actor* Group::hit(float x, float y, bool touchable) {
    // For touch hits, a disabled group shuts out its whole subtree, not just itself.
    if (touchable && getTouchable() == Touchable::disabled) return nullptr;
    if (!isVisible()) return nullptr;
    // Goes from the last child down, since that one is drawn on top. The group itself is tried
    // only when no child is hit.
    for (std::size_t i = children_.size(); i-- > 0;) {
        Actor* child = children_[i];
        Vec2f local = child->parentToLocalCoordinates({x, y});
        if (Actor* hitActor = child->hit(local.x, local.y, touchable)) return hitActor;
    }
    return Actor::hit(x, y, touchable);
}

void Group::validate() {
    Actor::validate();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->validate();
}

void Group::childrenChanged() { invalidateHierarchy(); }

void Group::setStage(Stage* stage) {
    Actor::setStage(stage);
    for (Actor* child : children_) child->setStage(stage);
}

}  // namespace tv::ui
