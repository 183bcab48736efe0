// What lies over a game before and after its play. The game adds each to its scene; they block all touches.
#pragma once

#include "minigames/frame/MiniGameUi.h"

class MiniGameCountDownFinishedDelegate : public virtual engine::Tracked {
public:
    virtual void goStart() = 0;
};
using MiniGameTapLayerFinishedDelegate = MiniGameCountDownFinishedDelegate;

class MiniGameGameOverDelegate : public virtual engine::Tracked {
public:
    virtual void ToResult() = 0;
};

/// 3, 2, 1, go.
class MiniGameCountDownLayer : public engine::Layer {
public:
    static Node* scene(MiniGameCountDownFinishedDelegate* delegate) {
        return engine::make<MiniGameCountDownLayer>(delegate);
    }
    explicit MiniGameCountDownLayer(MiniGameCountDownFinishedDelegate* delegate);

    void close() { removeFromParent(); }

private:
    void count(std::size_t step);

    engine::Weak<MiniGameCountDownFinishedDelegate> delegate_;
    engine::Sprite* number_;
};

/// A tapping finger, until the first touch.
class MiniGameTapLayer : public engine::Layer {
public:
    static Node* scene(MiniGameTapLayerFinishedDelegate* delegate) {
        return engine::make<MiniGameTapLayer>(delegate);
    }
    explicit MiniGameTapLayer(MiniGameTapLayerFinishedDelegate* delegate);

    void close() { removeFromParent(); }

private:
    void update(float) override;

    engine::Weak<MiniGameTapLayerFinishedDelegate> delegate_;
    MINIGAMEUI::MiniGamePopLayer* curtain_;
};

/// The panel at the end. A reached target is cheered first.
class MiniGameGameOver : public engine::Layer {
public:
    static Node* scene(MiniGameGameOverDelegate* delegate) {
        return engine::make<MiniGameGameOver>(delegate);
    }
    explicit MiniGameGameOver(MiniGameGameOverDelegate* delegate);

    void close() { removeFromParent(); }

private:
    void confirm();

    engine::Weak<MiniGameGameOverDelegate> delegate_;
};
