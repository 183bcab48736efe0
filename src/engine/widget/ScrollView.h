// A window onto taller content, which a finger drags and flings up and down. It shares its touches, at
// priority 0; a drag that scrolls it cancels the press of every button in it. Its anchor is at the bottom
// left.
#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/Scroller.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate : public virtual Tracked {
public:
    /// The content has moved. It is also called after every release or cancel, with `isTouchMoved` false.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

class ScrollView : public Node {
public:
    /// How long a scroll takes that only needs to be seen.
    static constexpr float kShortScrollSeconds = 0.15f;

    /// Without content it makes an empty node of its own size.
    static ScrollView* create(Size size, Node* content = nullptr) { return make<ScrollView>(size, content); }
    explicit ScrollView(Size size = {}, Node* content = nullptr);

    /// What scrolls: add to this, not to the view.
    Node* content() const { return content_; }
    void setContent(Node* content);
    void setContentSize(Size size);

    /// The y of the content's bottom edge: 0 shows the bottom, `topOffset` the top. Content that is shorter
    /// than the view hangs from its top.
    float offset() const { return content_->y(); }
    float topOffset() const { return height() - content_->height(); }
    /// Goes no further than the ends. A touch interrupts it.
    void scrollTo(float offset, float seconds = 0);
    void scrollToTop(float seconds = 0) { scrollTo(topOffset(), seconds); }

    /// Whether the content may be pulled past its ends and spring back, as it may at first.
    void setBounces(bool bounces) { scroller_.setBounces(bounces); }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    /// A finger is down, and has gone far enough to scroll.
    bool isTouchMoved() const { return scroller_.isDragging(); }

    std::optional<Rect> clip() const override { return Rect{{}, size()}; }
    void setTouchEnabled(bool enabled) override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { ScrollView::touchEnded(touch); }

private:
    void prepareToMove();
    void step();
    void release();
    void report();

    Ref<Node> content_;
    Weak<ScrollViewDelegate> delegate_;
    Scroller scroller_;
    std::optional<int> finger_;
};

} // namespace engine
