/*
 * Keeps the scene tree and passes stage changes, clean-up and drawing down through it. A parent
 * holds its children by reference, sorted by z, while a child points back with a plain pointer
 * that has to be cleared when either side goes. A node's own transform is cached until its place
 * or size changes; world transforms are multiplied up the parents on each call. Actions, timers
 * and touches are handed to their services, with the node as the key.
 */
#include "engine/scene/Node.h"

#include "engine/action/ActionRunner.h"
#include "engine/core/Clock.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// It shares the keys given to `schedule`, so a timer of the same name would be taken for the
// update timer.
constexpr std::string_view kUpdateTimer = "(update)";

/// Visits the children that the node has now and still has when their turn comes.
void forEachChild(Node& parent, void (Node::*visit)()) {
    // The copy holds references, so a hook may remove children during the walk. A child added
    // meanwhile is not in the copy, but `adopt` brings it on stage itself, as the parent's flag is
    // already set.
    for (const auto children = parent.children(); Node * child : children)
        if (child->parent() == &parent)
            (child->*visit)();
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // A child that something else still holds would otherwise keep a pointer to a destroyed
    // parent.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

// Place and size.

void Node::setPosition(Point position) {
    position_ = position;
    transform_.reset();
}

void Node::setSize(Size size) {
    size_ = size;
    transform_.reset();
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
    transform_.reset();
}

void Node::setIgnoresAnchor(bool ignores) {
    ignoresAnchor_ = ignores;
    transform_.reset();
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transform_.reset();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transform_.reset();
}

const Transform& Node::transform() const {
    if (!transform_) {
        // A size of 100 by 50 with a centred anchor has its pivot at (50, 25). When the anchor is
        // ignored, position (10, 10) puts that pivot at (60, 35), which leaves the unscaled corner
        // at (10, 10).
        const Point pivot = size_.at(anchor_.x, anchor_.y);
        transform_ =
            Transform::placing(ignoresAnchor_ ? position_ + pivot : position_, rotation_, scale_, pivot);
    }
    return *transform_;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->childrenWorldTransform() * transform() : transform();
}

Transform Node::childrenWorldTransform() const {
    return worldTransform() * Transform::translation(childOrigin());
}

Point Node::toParent(Point world) const {
    return parent_ ? parent_->childrenWorldTransform().inverse().apply(world) : world;
}

Point Node::worldPosition() const {
    return parent_ ? parent_->childrenWorldTransform().apply(position_) : position_;
}

// Look.

bool Node::isShown() const {
    return visible_ && scale_.x != 0 && scale_.y != 0 && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Without the clamp the cast would wrap, and 300 would become 44.
    tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

// The tree.

void Node::adopt(Node* child, std::optional<int> z, std::optional<int> tag) {
    if (!child)
        return;
    child->detach();
    child->parent_ = this;
    child->z_ = z.value_or(child->z_);
    child->tag_ = tag.value_or(child->tag_);
    // The child is in the list before it enters, so its `onEnter` already finds its parent and
    // siblings. If the parent is still in a transition, the child's `finishEntering` comes later,
    // with the parent's.
    insertChild(child);
    if (onStage_)
        child->enterStage();
    if (entered_)
        child->finishEntering();
}

void Node::insertChild(Node* child) {
    // The upper bound puts a new child behind those with an equal z: adding z 0 to 0, 0, 1 inserts
    // it at index 2. `drawWithChildren` relies on this order.
    children_.emplace(
        std::ranges::upper_bound(children_, child->z_, {}, [](const Node* node) { return node->z_; }), child);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Node* child) { return child->tag_; });
    return found != children_.end() ? found->get() : nullptr;
}

void Node::removeFromParent() {
    detach();
    cleanUp();
}

void Node::detach() {
    // This comes first so that `onExit` can still reach the parent.
    leaveStage();
    if (parent_)
        std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    forEachChild(*this, &Node::removeFromParent);
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) {
        // The list has to stay sorted, so the node is taken out and put back. It stays on stage
        // meanwhile, and no hook is called. Setting the same z again still moves it above its
        // equals.
        std::erase(parent_->children_, this);
        parent_->insertChild(this);
    }
}

// Actions and timers.

void Node::run(Action action, int tag) {
    actionRunner().run(*this, std::move(action), tag);
}
void Node::stopAction(int tag) {
    actionRunner().stop(*this, tag);
}
void Node::stopAllActions() {
    actionRunner().stop(*this, {});
}
bool Node::isRunning(int tag) const {
    return hasActions() && actionRunner().isRunning(*this, tag);
}

void Node::schedule(std::string_view key, float seconds, Callback<> callback) {
    hasHadTimers_ = true;
    scheduler().scheduleOn(*this, key, seconds, Scheduler::Repeat::Forever, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float seconds, Callback<> callback) {
    hasHadTimers_ = true;
    scheduler().scheduleOn(*this, key, seconds, Scheduler::Repeat::Once, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    // Clean-up walks whole subtrees, and the flag spares the scheduler a call for each node that
    // never had a timer.
    if (hasHadTimers_)
        scheduler().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    schedule(kUpdateTimer, 0, {this, [this] { update(kStepSeconds); }});
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateTimer);
}

// Touch.

void Node::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) != enabled)
        registerTouches();
}

void Node::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority)
        registerTouches();
}

void Node::setTouchMode(TouchMode mode) {
    if (std::exchange(touchMode_, mode) != mode)
        registerTouches();
}

void Node::takeTouches(int priority, TouchMode mode) {
    // Enabling comes last, so a node that was disabled is added once, with its final priority and
    // mode.
    setTouchPriority(priority);
    setTouchMode(mode);
    setTouchEnabled(true);
}

void Node::registerTouches() {
    if (touchEnabled_ && onStage_)
        touchDispatcher().add(this, touchPriority_, touchMode_);
    else
        touchDispatcher().remove(this);
}

// The argument is not needed, because `enterStage` and `leaveStage` set `onStage_` before they
// call this, and `registerTouches` reads it.
void Node::listenForInput(bool) {
    if (touchEnabled_)
        registerTouches();
}

// The stage.

void Node::enterStage() {
    // The flag is set before anything is called, so a second call from a hook returns at once.
    // Children enter before the node's own `onEnter`.
    if (std::exchange(onStage_, true))
        return;
    listenForInput(true);
    forEachChild(*this, &Node::enterStage);
    onEnter();
}

void Node::finishEntering() {
    if (!onStage_ || std::exchange(entered_, true))
        return;
    forEachChild(*this, &Node::finishEntering);
    onTransitionFinished();
}

void Node::leaveStage() {
    if (!std::exchange(onStage_, false))
        return;
    // Cleared so that the next entrance reports the end of its transition again.
    entered_ = false;
    listenForInput(false);
    forEachChild(*this, &Node::leaveStage);
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_)
        child->cleanUp();
}

// Drawing.

void Node::visit(Canvas& canvas, const Transform& parent) {
    if (!visible_)
        return;
    const Transform toCanvas = parent * transform();
    const auto clipped = clip();
    // The canvas clips to upright rectangles, so the clip of a turned node becomes the box around
    // it.
    if (clipped)
        canvas.pushClip(toCanvas.apply(*clipped));
    drawWithChildren(canvas, toCanvas);
    if (clipped)
        canvas.popClip();
}

void Node::drawWithChildren(Canvas& canvas, const Transform& toCanvas) {
    if (children_.empty())
        return draw(canvas, toCanvas);
    const Transform inner = toCanvas * Transform::translation(childOrigin());
    auto child = children_.begin();
    // The children are sorted, so this stops at the first z that is not negative: of -2, -1, 0 and
    // 3, two are drawn beneath the node. The iterator walks the live list, so drawing must not
    // add, remove or reorder children.
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(canvas, inner);
    draw(canvas, toCanvas);
    for (; child != children_.end(); ++child)
        (*child)->visit(canvas, inner);
}

bool Node::isClippedAt(Point world) const {
    const auto clipped = clip();
    return (clipped && !clipped->contains(toLocal(world))) || (parent_ && parent_->isClippedAt(world));
}

} // namespace engine
