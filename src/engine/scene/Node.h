// The element of the scene tree: it has a place, a look and children, runs actions and timers, and may take
// touches. The origin is bottom left, y is up, and a child is placed from its parent's bottom-left corner.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;

class Node : public Object, public TouchHandler {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    // Place and size.

    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position);
    void setX(float x) { setPosition({x, y()}); }
    void setY(float y) { setPosition({x(), y}); }

    /// Unscaled.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size);

    /// The point, as fractions of the size, that sits at the position and that the node turns and scales
    /// about.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);
    /// While true, the position is that of the unscaled bottom-left corner.
    void setIgnoresAnchor(bool ignores);

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    /// Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    // Coordinates. A node's own coordinates start at its bottom-left corner.

    /// From its own coordinates to those it is placed in.
    const Transform& transform() const;
    Transform worldTransform() const;
    /// From the coordinates that its children are placed in to the world's.
    Transform childrenWorldTransform() const;
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    Point toLocal(Point world) const { return worldTransform().inverse().apply(world); }
    /// A world point in the coordinates that this node's position is given in.
    Point toParent(Point world) const;
    Point worldPosition() const;
    /// The upright box around it, in the coordinates it is placed in.
    Rect boundingBox() const { return transform().apply(Rect{{}, size_}); }
    Rect worldBox() const { return worldTransform().apply(Rect{{}, size_}); }
    bool containsWorldPoint(Point world) const { return Rect{{}, size_}.contains(toLocal(world)); }

    // Look. Colour and opacity do not pass to children.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Neither it nor an ancestor is hidden or scaled to nothing.
    bool isShown() const;
    /// Opaque; see `opacity`.
    Color color() const { return tint_.withAlpha(255); }
    virtual void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
    /// 0 to 255.
    int opacity() const { return tint_.a; }
    virtual void setOpacity(int opacity);
    /// Colour and opacity together.
    Color tint() const { return tint_; }

    // The tree.

    Node* parent() const { return parent_; }
    /// In drawing order: by z, then in order of adding. Copy the list to add or remove while walking it.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// Returns the child. One that has a parent leaves it first, without clean-up. A null child is ignored.
    template <class T>
    T* addChild(T* child, std::optional<int> z = {}, std::optional<int> tag = {}) {
        adopt(child, z, tag);
        return child;
    }
    template <class T>
    T* addChild(const Ref<T>& child, std::optional<int> z = {}, std::optional<int> tag = {}) {
        return addChild(child.get(), z, tag);
    }
    /// The first child with the tag, if it is a `T`.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// Leaves the parent, and ends the actions and timers of this node and all below it.
    virtual void removeFromParent();
    /// Leaves the parent; the actions and timers wait for the next one.
    void detach();
    void removeChildByTag(int tag);
    void removeAllChildren();

    int z() const { return z_; }
    /// It goes on top of the siblings with the same z.
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Actions and timers. They run while the node is on stage, wait while it is off, and end with its
    // clean-up.

    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunning(int tag) const;
    bool hasActions() const { return actionCount_ > 0; }

    /// Calls every `seconds`; 0 is every step. Scheduling a key that is pending only changes its interval.
    void schedule(std::string_view key, float seconds, Callback<> callback);
    /// The timer is removed before the call, so the callback may set it again.
    void scheduleOnce(std::string_view key, float seconds, Callback<> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    /// Calls `update` every step.
    void scheduleUpdate();
    void unscheduleUpdate();

    // Touch. While it is enabled and the node is on stage, the `TouchHandler` functions are called.

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    int touchPriority() const { return touchPriority_; }
    /// Lower numbers are asked first. The default is 0.
    void setTouchPriority(int priority);
    /// The default is `AllTouches`.
    void setTouchMode(TouchMode mode);
    /// Sets all three.
    void takeTouches(int priority, TouchMode mode = TouchMode::Swallowing);

    // The stage. The director and the parent call these; a subclass overrides the `on...` hooks below.

    bool isOnStage() const { return onStage_; }
    void enterStage();
    void finishEntering();
    void leaveStage();
    void cleanUp();

    // Drawing.

    /// Draws it and its children. `parent` maps the coordinates it is placed in to the canvas.
    void visit(Canvas& canvas, const Transform& parent);
    /// Where, in its own coordinates, its children are placed from.
    virtual Point childOrigin() const { return {}; }
    /// The rectangle, in its own coordinates, outside which nothing of it or its children shows.
    virtual std::optional<Rect> clip() const { return {}; }
    /// Whether its own clip or an ancestor's hides this point.
    bool isClippedAt(Point world) const;
    /// What it shows, for tools that look at the screen.
    virtual std::string_view shownPicture() const { return {}; }
    virtual std::string_view shownText() const { return {}; }

protected:
    /// It is on stage, and so are its children.
    virtual void onEnter() {}
    /// The scene's transition has ended; at once if there was none.
    virtual void onTransitionFinished() {}
    /// It has left the stage, and so have its children.
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}

    /// Draws the node's own picture. `toCanvas` maps its own coordinates.
    virtual void draw(Canvas&, const Transform& /*toCanvas*/) {}
    /// Draws the children with negative z, the node, and the other children.
    virtual void drawWithChildren(Canvas& canvas, const Transform& toCanvas);
    /// Registers for input on entering the stage, before the children do, and withdraws on leaving.
    virtual void listenForInput(bool listening);

private:
    friend class ActionRunner;

    void adopt(Node* child, std::optional<int> z, std::optional<int> tag);
    void insertChild(Node* child);
    Node* findChild(int tag) const;
    void registerTouches();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;

    Point position_;
    Size size_;
    Point anchor_;
    Point scale_{1, 1};
    float rotation_ = 0;
    mutable std::optional<Transform> transform_;

    Color tint_;
    int z_ = 0;
    int tag_ = kNoTag;
    int actionCount_ = 0;
    int touchPriority_ = 0;
    TouchMode touchMode_ = TouchMode::AllTouches;
    bool touchEnabled_ = false;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool onStage_ = false;
    bool entered_ = false; ///< The transition that brought it on stage has finished.
    bool hasHadTimers_ = false;
};

} // namespace engine
