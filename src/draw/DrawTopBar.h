// The studio's strip of buttons: back, pen, stamp and eraser. It only shows them; the scene connects them,
// and tells the bar which tool, pen and stamp to show.
#pragma once

#include "draw/PenSettings.h"
#include "engine/scene/Layer.h"
#include "engine/widget/ControlButton.h"

/// A tool's button. Whether it is selected, and not whether it is pressed, decides its look.
class DrawTopBarButton : public engine::ControlButton {
public:
    DrawTopBarButton(engine::Sprite* normal, engine::Sprite* selected)
        : ControlButton(normal), normal_(normal), selected_(selected) {}

    bool isSelected() const { return face(engine::Look::Normal) == selected_; }
    void setSelected(bool selected) { setFace(engine::Look::Normal, selected ? selected_ : normal_); }

private:
    engine::Ref<engine::Sprite> normal_, selected_;
};

namespace PintraDraw {

class DrawTopBar : public engine::Layer {
public:
    enum class SelectedButtonType { None, Pen, Stamp, Eraser };

    static DrawTopBar* create(float width, float height) {
        return engine::make<DrawTopBar>(engine::Size{width, height});
    }
    explicit DrawTopBar(engine::Size size);

    engine::ControlButton* getBackButton() const { return back_; }
    DrawTopBarButton* getPenButton() const { return pen_; }
    DrawTopBarButton* getStampButton() const { return stamp_; }
    DrawTopBarButton* getEraserButton() const { return eraser_; }

    SelectedButtonType getSelectedButtonType() const { return selected_; }
    void setSelectedButtonType(SelectedButtonType type);

    // These show at the next reload.

    PenType getPenTypeSelectedIndex() const { return penType_; }
    void setPenTypeSelectedIndex(PenType type) { penType_ = type; }
    int getPenColorSelectedIndex() const { return colorIndex_; }
    void setPenColorSelectedIndex(int index) { colorIndex_ = index; }
    int getStampSelectedIndex() const { return stampIndex_; }
    void setStampSelectedIndex(int index) { stampIndex_ = index; }

    // A reload replaces the button, so its callback has to be connected again.

    void reloadBackButton();
    void reloadPenButton();
    void reloadStampButton();
    void reloadEraserButton();

private:
    template <class Button>
    void replace(Button*& slot, Button* button, float x);
    void showSelection();

    engine::ControlButton* back_ = nullptr;
    DrawTopBarButton* pen_ = nullptr;
    DrawTopBarButton* stamp_ = nullptr;
    DrawTopBarButton* eraser_ = nullptr;
    SelectedButtonType selected_ = SelectedButtonType::None;
    PenType penType_ = PenType::Pencil;
    int colorIndex_ = 0;
    int stampIndex_ = 0;
};

} // namespace PintraDraw
