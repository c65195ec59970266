#pragma once
// An actor with ordered children (drawn first to last, hit last to first). Frames are
// translations: a child at (x, y) draws at the group's position plus (x, y). The group
// multiplies its alpha into its children's, and skips drawing children that lie outside the
// current clip or the culling area. Children are not owned.

#include <optional>
#include <vector>

#include "ui/scene/Actor.h"

namespace tv::ui {

class Group : public Actor {
public:
    Group() = default;
    ~Group() override;

    // Takes the actor from its former parent first.
    void addActor(Actor& actor);
    void addActorAt(int index, Actor& actor);
    void addActorBefore(const Actor& before, Actor& actor);
    void addActorAfter(const Actor& after, Actor& actor);
    // Returns false when the actor is not a child.
    bool removeActor(Actor& actor);
    void clearChildren();
    const std::vector<Actor*>& getChildren() const { return children_; }
    bool hasChildren() const { return !children_.empty(); }
    int indexOf(const Actor& actor) const;  // -1 when absent

    void act(float delta) override;
    void draw(SpriteBatch& batch, float parentAlpha) override;
    Actor* hit(float x, float y, bool touchable) override;
    void validate() override;

    // Children outside this rectangle (local coordinates) are not drawn; nullopt: none.
    void setCullingArea(std::optional<Rect> area) { cullingArea_ = area; }
    const std::optional<Rect>& getCullingArea() const { return cullingArea_; }

protected:
    // Draws the visible children that overlap the clip and the culling area.
    void drawChildren(SpriteBatch& batch, float parentAlpha);
    // A child was added or removed; invalidates the hierarchy by default.
    virtual void childrenChanged();
    void setStage(Stage* stage) override;

private:
    void detach(Actor& child);

    std::vector<Actor*> children_;
    std::optional<Rect> cullingArea_;
};

}  // namespace tv::ui
