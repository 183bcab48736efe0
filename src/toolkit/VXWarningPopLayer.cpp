/*
 * Builds the panel with its two buttons, and leaves the picture between them to `setContentNode`.
 */
#include "toolkit/VXWarningPopLayer.h"

using namespace engine;

namespace vx {

VXWarningPopLayer::VXWarningPopLayer() : FramedDialog("extensions/commonui/ui_dbj_1.png") {
    addCancelButton({"extensions/commonui/ui_gb_3.png"}, fraction(0.93, 0.93), {.z = 10, .zooms = true});
    addOKButton({"extensions/commonui/ui_ok_1.png"}, fraction(0.5, 0.2), {.zooms = true});
}

void VXWarningPopLayer::setContentNode(Node* content) {
    constexpr int kContentTag = 1000;
    // The tag is how a later call finds the old content.
    frame()->removeChildByTag(kContentTag);
    addAt(frame(), content, fraction(0.5, 0.57), 100)->setTag(kContentTag);
}

} // namespace vx
