// A picture that the player picks up and drags. It only moves and reports: the rules are its delegate's.
#pragma once

#include "engine/scene/Sprite.h"

class VXTouchableSprite;

class VXTouchableSpriteDelegate : public virtual engine::Tracked {
public:
    virtual void didStartMovingSprite(VXTouchableSprite* sprite) = 0;
    /// The delegate may move, hide or stop the sprite here.
    virtual void didMoveSprite(VXTouchableSprite* sprite) = 0;
    /// The touch has ended or was cancelled.
    virtual void didEndMovingSprite(VXTouchableSprite* sprite) = 0;
};

class VXTouchableSprite : public engine::Sprite {
public:
    static VXTouchableSprite* spriteWithFileName(std::string_view picture,
                                                 VXTouchableSpriteDelegate* delegate = nullptr) {
        return engine::make<VXTouchableSprite>(picture, delegate);
    }
    explicit VXTouchableSprite(std::string_view picture, VXTouchableSpriteDelegate* delegate = nullptr);

    void setDelegate(VXTouchableSpriteDelegate* delegate) { delegate_ = delegate; }

    /// A sprite that cannot move is a button: it reports the start of a touch, and a cancel, and no more.
    bool getcanMove() const { return canMove_; }
    void setcanMove(bool canMove) { canMove_ = canMove; }

    /// Where it can be picked up, in its own coordinates: the picture, widened to at least 30 by 30 points.
    engine::Rect getRect() const;
    void setRect(engine::Rect rect) { rect_ = rect; }

    /// Disabling it lets go of the finger without a report.
    void setTouchEnabled(bool enabled) override;

protected:
    void onExit() override { finger_.reset(); }

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    engine::Weak<VXTouchableSpriteDelegate> delegate_;
    std::optional<engine::Rect> rect_;
    std::optional<int> finger_; ///< The one that holds it. Other fingers pass it by.
    engine::Point lastPoint_;   ///< In the parent's coordinates.
    bool canMove_ = true;
};
