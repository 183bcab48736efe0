/*
 * Makes one button for each stamp file, in the loader's order, with the stamp drawn on a normal
 * and on a selected tile.
 */
#include "draw/widgets/DrawStampsListLayer.h"

#include "draw/widgets/Faces.h"

using namespace engine;

namespace PintraDraw {

DrawStampsListLayer::DrawStampsListLayer(Size size) : ChoiceControl(size) {
    constexpr float kScale = 0.45f;
    Buttons buttons;
    for (const StampFile& stamp : ResourcesLoader::instance()->getStampFiles())
        buttons.push_back(ZXPlusControlButton::create(faceWith("draw_xkd.png", stamp, kScale),
                                                      faceWith("draw_xjd.png", stamp, kScale, 1)));
    // The selected face holds its stamp one point lower.
    setAllButtons(std::move(buttons));
    setLayout(4, 6);
}

} // namespace PintraDraw
