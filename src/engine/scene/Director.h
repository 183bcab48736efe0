// Runs the stack of scenes: advances the game one fixed step at a time, and draws it.
#pragma once

#include "engine/action/Transition.h"
#include "engine/backend/Window.h"
#include "engine/scene/Scene.h"

namespace engine {

class Director {
public:
    /// The window in design points. It covers the whole frame, and is 320 wide until it is set.
    Size windowSize() const;
    void setDesignSize(Size size) { designSize_ = size; }

    // Scene changes take effect between steps, in the order asked. Input is ignored from the request until
    // the transition has ended. What a leaving scene asks during its transition is dropped.

    /// Starts over with this scene alone.
    void runScene(Scene* scene);
    void replaceScene(Scene* scene, Transition transition = {});
    /// The covered scene leaves the stage without clean-up.
    void pushScene(Scene* scene, Transition transition = {});
    /// The last scene is never popped.
    void popScene();
    void popToRootScene();

    /// During a transition, the scene that is coming in.
    Scene* runningScene() const { return running_; }
    int sceneCount() const { return static_cast<int>(stack_.size()); }
    bool isChangingScene() const { return !requests_.empty() || leaving_; }

    /// A layer that is always on stage, above every scene. Dialogs go here.
    Layer* overlay();
    /// One node of the game's own in the overlay, under the dialogs.
    void setNotificationNode(Node* node);
    Node* notificationNode() const { return notificationNode_; }

    /// Touches and keys wait for the next step, and a reading holds until the next one. `Application` takes
    /// the lifecycle.
    void post(const WindowEvent& event);
    /// Advances by 1/60 s: actions, timers, input, scene changes, saving. Does nothing while stopped.
    void step();
    /// Draws the frame, without showing it.
    void draw();
    std::int64_t stepCount() const { return stepCount_; }

    /// While the game is in the background, time stands still. Stopping cancels the touches.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Stops the actions and timers of every scene and of the overlay, and lets go of them, as the game ends.
    /// As when a process ends, no scene is told that it leaves.
    void takeDown();

    /// Asks the main loop to finish.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

private:
    enum class Change { Run, Replace, Push, Pop, PopToRoot };
    struct Request {
        Change change;
        Ref<Scene> scene;
        Transition transition;
    };

    void request(Request request);
    bool isAskedByLeavingScene() const;
    void dispatchInput();
    void changeScenes();
    void applyToStack(const Request& request);
    void advanceTransition();
    void finishTransition();
    float transitionProgress() const;

    Size designSize_;
    std::vector<Ref<Scene>> stack_;
    std::vector<Request> requests_;
    Ref<Scene> running_;
    Ref<Scene> leaving_;
    Transition transition_;
    int transitionSteps_ = 0;

    Ref<Layer> overlay_;
    Weak<Node> notificationNode_;
    std::vector<WindowEvent> input_;
    std::int64_t stepCount_ = 0;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

inline Size windowSize() {
    return director().windowSize();
}

} // namespace engine
