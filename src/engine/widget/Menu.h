// A layer that takes the touches of the `MenuItem`s among its children. It starts at (0, 0), swallows at
// priority -128, and passes its colour and opacity to its children.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widget/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    static Menu* create(std::initializer_list<MenuItem*> items) { return create(std::vector(items)); }
    static Menu* create(MenuItem* item) { return create({item}); }
    explicit Menu(const std::vector<MenuItem*>& items = {});

    /// Lines the items up from left to right, centred on the menu's origin.
    void alignHorizontally(float gap);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// The topmost item that takes a touch at this world point.
    MenuItem* itemAt(Point world) const;

    void setTouchEnabled(bool enabled) override;
    void setColor(Color color) override;
    void setOpacity(int opacity) override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void listenForInput(bool listening) override;

private:
    void press(MenuItem* item);
    void endPress();

    Weak<MenuItem> pressed_;
    std::optional<int> finger_;
    bool enabled_ = true;
};

} // namespace engine
