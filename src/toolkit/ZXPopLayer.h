// The containers of pop-ups. Each dims the scene, blocks the touches that are not meant for its content, and
// animates that content, the sub node, in and out.
#pragma once

#include "engine/scene/Director.h"

namespace PintraDraw {

class ZXPopLayer : public engine::Layer {
public:
    explicit ZXPopLayer(engine::Size size);
    ~ZXPopLayer() override;

    engine::Node* getSubNode() const { return subNode_; }
    /// Centres the node, and puts it into its hidden state.
    void setSubNode(engine::Node* node);
    engine::ColorLayer* getMaskLayer() const { return mask_; }

    /// Sets the content, joins `parent` and shows itself.
    void open(engine::Node* parent, engine::Node* content, int z);
    /// Hides itself and leaves its parent 0.4 s later. Closing it again does nothing.
    void close();
    /// From `hide` until the next `show`. It still swallows touches then, but its content takes none.
    bool isClosing() const { return closing_; }

    void show(bool animated);
    void hide(bool animated, bool remove);
    /// `willHide` runs when `hide` is called, and `didHide` when an animated one has ended.
    void setWillHideTarget(engine::Callback<ZXPopLayer*> willHide,
                           engine::Callback<ZXPopLayer*> didHide = {});

    /// While true, an animated `show` or `hide` leaves the mask alone.
    bool getBAnimating() const { return animating_; }
    void setBAnimating(bool animating) { animating_ = animating; }

    /// Has the node and all below it asked for touches before anything else.
    static void changeNodeHandlerPriority(engine::Node* node);

protected:
    virtual void setShown(engine::Node& content, bool shown) = 0;
    virtual void animateIn(engine::Node& content) = 0;
    virtual engine::Action exitAction(const engine::Node& content) const = 0;

    bool touchBegan(const engine::Touch& touch) override;

private:
    void fadeMask(int opacity, bool animated, bool thenRemove);
    void silence(engine::Node* node);

    engine::ColorLayer* mask_;
    engine::Weak<engine::Node> subNode_;
    std::vector<engine::Weak<engine::Node>> silenced_; ///< What took touches before `hide`.
    engine::Callback<ZXPopLayer*> willHide_;
    engine::Callback<ZXPopLayer*> didHide_;
    bool animating_ = false;
    bool closing_ = false;
};

/// The content bounces up from nothing, and shrinks away.
class ZXPopUpPopLayer : public ZXPopLayer {
public:
    static ZXPopUpPopLayer* create(engine::Size size) { return engine::make<ZXPopUpPopLayer>(size); }
    using ZXPopLayer::ZXPopLayer;

protected:
    void setShown(engine::Node& content, bool shown) override;
    void animateIn(engine::Node& content) override;
    engine::Action exitAction(const engine::Node& content) const override;
};

/// The content drops in from the top edge with a squash, and slides back up.
class ZXDropDownPopLayer : public ZXPopLayer {
public:
    static ZXDropDownPopLayer* create(engine::Size size) { return engine::make<ZXDropDownPopLayer>(size); }
    using ZXPopLayer::ZXPopLayer;

protected:
    void setShown(engine::Node& content, bool shown) override;
    void animateIn(engine::Node& content) override;
    engine::Action exitAction(const engine::Node& content) const override;
};

/// The content fades in and out.
class ZXFadePopLayer : public ZXPopLayer {
public:
    static ZXFadePopLayer* create(engine::Size size) { return engine::make<ZXFadePopLayer>(size); }
    using ZXPopLayer::ZXPopLayer;

protected:
    void setShown(engine::Node& content, bool shown) override;
    void animateIn(engine::Node& content) override;
    engine::Action exitAction(const engine::Node& content) const override;
};

} // namespace PintraDraw

inline constexpr int kPopUpZ = 1000;

/// Shows `content` as a pop-up as large as the window. Keep the result in a `Weak`, and `close()` it.
template <class Container = PintraDraw::ZXPopUpPopLayer>
Container* openPopUp(engine::Node* parent, engine::Node* content, int z = kPopUpZ) {
    auto* container = Container::create(engine::windowSize());
    container->open(parent, content, z);
    return container;
}
