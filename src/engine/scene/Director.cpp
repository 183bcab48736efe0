/*
 * Turns window events and scene requests into changes that happen at set points of `step`. Both
 * are queued first: input is handed out after the actions and timers, and requests are applied
 * once no transition is running. `running_` is the scene that was on top at the last change, and
 * `leaving_` is the one before it while a transition lasts. A `leaving_` that is not null is what
 * makes `step` advance a transition and `draw` show two scenes.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/backend/Backend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Http.h"
#include "engine/io/MainThread.h"
#include "engine/io/SaveFolder.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Director& director() {
    return service<Director>();
}

Size Director::windowSize() const {
    if (!designSize_.isEmpty())
        return designSize_;
    const Size frame = backend().window->frameSize();
    // A frame of 640 by 960 gives 320 by 480.
    return {320, 320 * frame.height / frame.width};
}

Layer* Director::overlay() {
    if (!overlay_) {
        // It has no parent to bring it on stage, so that is done by hand. It takes the window's
        // size at this moment and does not follow a later `setDesignSize`.
        overlay_ = Layer::create();
        overlay_->enterStage();
        overlay_->finishEntering();
    }
    return overlay_;
}

void Director::setNotificationNode(Node* node) {
    if (notificationNode_)
        notificationNode_->removeFromParent();
    // A null node only empties the place, as `addChild` ignores it and returns null.
    notificationNode_ = overlay()->addChild(node, -1);
}

// Scene changes.

void Director::runScene(Scene* scene) {
    request({Change::Run, scene});
}
void Director::replaceScene(Scene* scene, Transition transition) {
    request({Change::Replace, scene, transition});
}
void Director::pushScene(Scene* scene, Transition transition) {
    request({Change::Push, scene, transition});
}
void Director::popScene() {
    request({Change::Pop});
}
void Director::popToRootScene() {
    request({Change::PopToRoot});
}

void Director::request(Request request) {
    const bool needsScene = request.change != Change::Pop && request.change != Change::PopToRoot;
    if (needsScene && !request.scene)
        log::error("there is no scene to change to");
    else if (!isAskedByLeavingScene())
        requests_.push_back(std::move(request));
}

bool Director::isAskedByLeavingScene() const {
    // The asker is taken to be the node whose action or timer is being run. With no such node, or
    // no scene leaving, the walk ends at null and the request is kept.
    const Node* node = actionRunner().actingNode() ? actionRunner().actingNode() : scheduler().actingNode();
    while (node && node != leaving_)
        node = node->parent();
    return node != nullptr;
}

void Director::applyToStack(const Request& request) {
    // `kept` is how many scenes stay at the bottom. From a stack of three, Replace and Pop keep
    // two and PopToRoot keeps one; from a stack of one, Replace keeps none and Pop keeps it.
    std::size_t kept = stack_.size();
    switch (request.change) {
    case Change::Run: kept = 0; break;
    case Change::Replace: kept -= kept > 0; break;
    case Change::Push: break;
    case Change::Pop: kept -= kept > 1; break;
    case Change::PopToRoot: kept = std::min<std::size_t>(kept, 1); break;
    }
    for (; stack_.size() > kept; stack_.pop_back())
        if (stack_.back().get() != running_ && stack_.back().get() != request.scene)
            stack_.back()->cleanUp();
    if (request.scene)
        stack_.push_back(request.scene);
}

/// Only the scene that ends up on top enters the stage, by the transition that was asked for last.
void Director::changeScenes() {
    touchDispatcher().cancelAll();
    // The queue is emptied before the walk, so a request made from here on waits for a later step
    // instead of growing the list being read.
    for (const auto& request : std::exchange(requests_, {})) {
        applyToStack(request);
        transition_ = request.transition;
    }
    // Requests may cancel out: a push followed by a pop leaves the running scene on top, and it
    // never leaves the stage.
    if (stack_.empty() || stack_.back().get() == running_)
        return;

    log::info("the scene changes");
    leaving_ = std::exchange(running_, stack_.back());
    transitionSteps_ = 0;
    // With a transition both scenes are on stage until it ends. The very first scene has nothing
    // to replace and enters at once, whatever transition was asked for.
    if (leaving_ && transition_.seconds > 0)
        running_->enterStage();
    else
        finishTransition();
}

void Director::advanceTransition() {
    ++transitionSteps_;
    if (transitionProgress() >= 1)
        finishTransition();
}

void Director::finishTransition() {
    // `old` keeps the scene alive through its exit, as the stack may have let go of it already. A
    // scene that was only covered is still in the stack and keeps its actions and timers.
    if (const Ref<Scene> old = std::exchange(leaving_, nullptr)) {
        old->leaveStage();
        if (std::ranges::find(stack_, old.get(), &Ref<Scene>::get) == stack_.end())
            old->cleanUp();
    }
    // After a transition this does nothing, as the scene entered when it began; without one, this
    // is where it enters.
    running_->enterStage();
    running_->finishEntering();
}

float Director::transitionProgress() const {
    const double passed = static_cast<double>(transitionSteps_) / kStepsPerSecond;
    // At 60 steps a second, 15 steps into a transition of 0.5 s give 0.5. A length of 0 returns 1
    // here, before the division.
    return passed >= transition_.seconds - kTimeTolerance ? 1
                                                          : static_cast<float>(passed) / transition_.seconds;
}

void Director::takeDown() {
    requests_.clear();
    input_.clear();
    // These references keep the nodes alive while the members are emptied, so the clean-up runs
    // with the director already holding no scene. The running scene is usually in the stack too
    // and is then visited twice.
    std::vector<Ref<Node>> nodes(stack_.begin(), stack_.end());
    nodes.insert(nodes.end(), {leaving_.get(), running_.get(), overlay_.get()});
    stack_.clear();
    leaving_ = running_ = nullptr;
    overlay_ = nullptr;
    for (const auto& node : nodes)
        if (node)
            node->cleanUp();
}

// Time and input.

void Director::post(const WindowEvent& event) {
    // A reading is taken even while the game is stopped; touches and keys are dropped then.
    if (const auto* reading = std::get_if<Acceleration>(&event))
        accelerometer().setReading(*reading);
    else if (animating_)
        input_.push_back(event);
}

void Director::dispatchInput() {
    // The size is read anew each time because a handler may post more events. Once a handler asks
    // for a scene change, the rest of the queue is thrown away. Touches arrive as fractions of the
    // window: 0.5 across a width of 320 is 160.
    for (std::size_t i = 0; i < input_.size() && !isChangingScene(); ++i) {
        if (const auto* touch = std::get_if<TouchEvent>(&input_[i]))
            touchDispatcher().dispatch(touch->phase, touch->finger,
                                       windowSize().at(touch->position.x, touch->position.y));
        else if (const auto* key = std::get_if<Key>(&input_[i]))
            keypad().dispatch(*key);
    }
    input_.clear();
    accelerometer().step();
}

void Director::stopAnimation() {
    animating_ = false;
    input_.clear();
    touchDispatcher().cancelAll();
}

void Director::step() {
    if (!animating_)
        return;
    ++stepCount_;
    wallclock::advance(1.0 / kStepsPerSecond);
    saveFolder().beginFrame();

    scheduler().beginStep();
    actionRunner().step();
    scheduler().step();
    mainThread().drain();
    http().poll();
    dispatchInput();

    if (leaving_)
        advanceTransition();
    // `leaving_` is tested again because the transition may have ended just above, and waiting
    // requests can then be applied in the same step.
    if (!leaving_ && !requests_.empty())
        changeScenes();
    actionRunner().startNew();

    Object::collect();
    saveFolder().endFrame();
}

void Director::draw() {
    const Size window = windowSize();
    Canvas& frame = canvas();
    frame.pushTarget(nullptr, window);
    frame.clear(colors::black);
    if (leaving_) {
        const auto look = transition_.at(transitionProgress());
        const auto shifted = [&](Point offset) {
            return Transform::translation(window.at(offset.x, offset.y));
        };
        if (look.showsOld)
            leaving_->visit(frame, shifted(look.oldOffset));
        if (look.showsNew)
            running_->visit(frame, shifted(look.newOffset));
        // The darkness lies over both scenes but under the overlay, which is drawn afterwards. A
        // darkness of 0.5 gives an alpha of 127.
        frame.fill({}, {{}, window}, colors::black.withAlpha(static_cast<std::uint8_t>(255 * look.darkness)));
    } else {
        frame.draw(running_);
    }
    frame.draw(overlay_);
    frame.popTarget();
}

} // namespace engine
