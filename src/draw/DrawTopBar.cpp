/*
 * Builds the back button and the three tool buttons, and keeps the selected tool highlighted. Each
 * reload method makes a fresh button and passes it to `replace`, which swaps it into its slot.
 * Handlers set on the old button go with it, so the caller must attach them again after a reload.
 */
#include "draw/DrawTopBar.h"

#include "draw/widgets/Faces.h"
#include "toolkit/Build.h"

using namespace engine;

namespace PintraDraw {
namespace {

constexpr std::string_view kTile = "draw_zjt1.png";
constexpr std::string_view kSelectedTile = "draw_zjtd.png";
constexpr float kRestingScale = 0.7f;

DrawTopBarButton* toolButton(std::string_view icon, float restingScale, float selectedScale) {
    return make<DrawTopBarButton>(faceWith(kTile, icon, restingScale),
                                  faceWith(kSelectedTile, icon, selectedScale));
}

} // namespace

DrawTopBar::DrawTopBar(Size size) {
    setSize(size);
    addSprite(this, "DrawResources/ui/draw_xdt.png", kMiddle, -1);
    reloadBackButton();
    reloadPenButton();
    reloadStampButton();
    reloadEraserButton();
}

template <class Button>
void DrawTopBar::replace(Button*& slot, Button* button, float x) {
    // The slot is empty on the first build, when there is nothing to remove.
    if (slot)
        slot->removeFromParent();
    slot = addAt(this, button, {x, height() / 2});
    button->setAnchor(anchor::left);
    button->setZoomsOnTouch(false);
    // A new button does not know the selection, so it is applied to the tools again.
    showSelection();
}

void DrawTopBar::setSelectedButtonType(SelectedButtonType type) {
    selected_ = type;
    showSelection();
}

void DrawTopBar::showSelection() {
    using enum SelectedButtonType;
    // Some slots are still null while the constructor builds the bar one button at a time.
    for (const auto& [button, type] : {std::pair{pen_, Pen}, {stamp_, Stamp}, {eraser_, Eraser}})
        if (button)
            button->setSelected(type == selected_);
}

void DrawTopBar::reloadBackButton() {
    auto* button = ControlButton::create(faceWith("draw_zfh1.png", "draw_jtz.png"));
    button->setFace(Look::Pressed, faceWith("draw_zfh2.png", "draw_jtz.png", 0.9f));
    replace(back_, button, 4);
}

void DrawTopBar::reloadPenButton() {
    const auto face = [this](std::string_view tile, float scale) {
        auto* pen = make<PenFace>(tile, penType_, scale, scale);
        // The colour index counts within the palette of the current pen type, so the two must
        // match before a reload.
        pen->setColors(paletteOf(penType_)[colorIndex_]);
        return pen;
    };
    replace(pen_, make<DrawTopBarButton>(face(kTile, kRestingScale), face(kSelectedTile, 1)), 56);
}

void DrawTopBar::reloadStampButton() {
    replace(stamp_, toolButton(ResourcesLoader::instance()->getStampFiles()[stampIndex_], 0.5f, 0.65f), 108);
}

void DrawTopBar::reloadEraserButton() {
    // Left edges at 4, 56, 108 and 160 put the buttons 52 apart.
    replace(eraser_, toolButton("draw_xp.png", kRestingScale, 1), 160);
}

} // namespace PintraDraw
