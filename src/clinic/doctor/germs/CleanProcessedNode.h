// The search for germs. They hide under a mask and show only through the magnifier. When its lens comes over
// one, the germ blinks, the lens centres on it, and the delegate is told. The node is as large as the window.
#pragma once

#include "engine/scene/Sprite.h"
#include "state/Catalogue.h"

class CleanProcessedNode;
class MagnifierMaskLayer;

class CleanProcessedNodeDelegate : public virtual engine::Tracked {
public:
    /// What a search looks for, which its reports pass on.
    enum class CleanType { VirusSearch };

    /// A germ is about to be treated.
    virtual void cleanWillOneBeginOfType(CleanProcessedNode*, CleanType) {}
    /// A germ was marked by `setGarbageIsFixed`.
    virtual void cleanIsOneDownOfType(CleanProcessedNode*, CleanType) {}
    /// Every germ is treated.
    virtual void cleanIsAlldownOfType(CleanProcessedNode*, CleanType) {}
    virtual void cleanProcessedNodeFoundVirus(CleanProcessedNode* search) = 0;
};

class CleanProcessedNode : public engine::Node {
public:
    using CleanType = CleanProcessedNodeDelegate::CleanType;

    static CleanProcessedNode* create() { return engine::make<CleanProcessedNode>(); }
    CleanProcessedNode();

    CleanType getCleanType() const { return cleanType_; }
    /// Only germs are ever loaded, so no other kind of dirt is left for the search to hide.
    void setCleanType(CleanType type) { cleanType_ = type; }
    CleanProcessedNodeDelegate* getDelegate() const { return delegate_; }
    void setDelegate(CleanProcessedNodeDelegate* delegate) { delegate_ = delegate; }

    /// Hides a germ for each row that is one.
    void loadGarbagesInfo(const std::vector<GarbageInfo>& rows);

    /// Slides the magnifier in from the right. The first call's `mask` is what shows outside the lens.
    void showMagnifierAnimated(engine::Node* mask);
    void hideMagnifierAnimated();
    /// In points a second. Ignored from a find until that germ is dealt with.
    void setMagnifierMoveSpeed(engine::Point speed);

    /// Hides the germ that was found, and lets the search go on.
    void setCurrentVirusIsFixed();
    /// Lets the search go on, and leaves the germ.
    void finishedToolAnimation() { currentVirus_ = nullptr; }
    /// Marks a germ as found without the lens.
    void setGarbageIsFixed(const engine::Node* sprite);
    /// Two germs or more have been found.
    bool cleanIsAllDone() const;
    /// The search shows no hint over a germ, so there is none to show or hide.
    void showGarbageHint() {}
    void hideGarbageHint() {}

protected:
    void update(float seconds) override;

private:
    struct Germ {
        engine::Sprite* sprite;
        bool found = false;
    };

    void magnifierUpdatePosition();
    void closeInOn(engine::Sprite* germ);
    engine::Point offScreen() const;

    CleanType cleanType_ = CleanType::VirusSearch;
    engine::Weak<CleanProcessedNodeDelegate> delegate_;
    std::vector<Germ> germs_;
    engine::Sprite* magnifier_ = nullptr;
    MagnifierMaskLayer* maskLayer_ = nullptr;
    engine::Sprite* currentVirus_ = nullptr;
};
