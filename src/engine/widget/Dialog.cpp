/*
 * Builds the modal boxes that `showMessage` and `ask` put into the director's overlay: a dimming
 * layer on which a panel pops up, with pictures painted by `Sketch`. The panel's height is summed
 * from its texts. Button taps and the back key all lead to `answer`, which removes the dialog and
 * then calls both callbacks. Each factory sets just one of them, so an empty `Callback` has to be
 * callable.
 */
#include "engine/widget/Dialog.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/Sketch.h"

#include <limits>

namespace engine {
namespace {

constexpr int kTouchPriority = std::numeric_limits<int>::min();
constexpr int kZ = 1000;

constexpr Color kInk = Color::hex(0x4A2F45);
constexpr Color kTitleColor = Color::hex(0xE8862E);

constexpr float kPanelWidth = 276;
constexpr float kMargin = 26;
constexpr float kGap = 10;
constexpr float kRoomForButtons = 52;
constexpr float kButtonRadius = 31;

// `Scale9Sprite` cuts these 120 points into thirds of 40. The largest corner radius, 28, fits into
// a third, so the corners keep their shape when the panel is stretched.
Picture panelPicture() {
    Sketch sketch({120, 120});
    sketch.roundedRect({0, 0, 120, 116}, 28, Color::hex(0xE8913A));
    sketch.roundedRect({0, 5, 120, 115}, 28, Color::hex(0xFFB55E));
    sketch.roundedRect({9, 14, 102, 97}, 20, Color::hex(0xFFF8EA));
    return sketch.toPicture("dialog/panel");
}

Picture buttonPicture(bool yes, bool pressed) {
    const Color base = Color::hex(yes ? 0x5ECF7A : 0xFF7A8A);
    const Color lip = Color::hex(yes ? 0x3BA85A : 0xDB5468);
    const Point middle{kButtonRadius, kButtonRadius};
    // The y axis points up: the face and its mark sit 2 points above the middle, and drop to 1
    // below it when pressed.
    const Point top = middle + Point{0, pressed ? -1.f : 2.f};

    Sketch sketch(Size{kButtonRadius, kButtonRadius} * 2);
    sketch.disc(middle, kButtonRadius - 0.5f, colors::white);
    sketch.disc(middle, kButtonRadius - 3.5f, lip);
    if (!pressed) {
        sketch.disc(top, kButtonRadius - 5.5f, base);
        sketch.line(top + Point{-17, 11}, top + Point{-11, 17}, 3, colors::white.withAlpha(150));
    }
    const auto stroke = [&](Point from, Point to) { sketch.line(top + from, top + to, 7, colors::white); };
    if (yes) {
        stroke({-11, -1}, {-3, -9});
        stroke({-3, -9}, {12, 8});
    } else {
        stroke({-9, -9}, {9, 9});
        stroke({-9, 9}, {9, -9});
    }
    return sketch.toPicture(yes ? "dialog/yes" : "dialog/no");
}

Label* paragraph(std::string text, float size, Color color) {
    Label* label = Label::create(std::move(text), {.size = size, .box = {kPanelWidth - 2 * kMargin, 0}});
    label->setColor(color);
    label->setAnchor(anchor::bottom);
    return label;
}

/// A panel just tall enough for the texts, either of which may be empty.
Node* panelWith(std::string title, std::string text) {
    Node* panel = Scale9Sprite::create(panelPicture());
    // `top` climbs from the bottom, so the text is placed first and the title above it. An empty
    // label is skipped and leaves no gap.
    float top = kRoomForButtons;
    for (Label* label :
         {paragraph(std::move(text), 17, kInk), paragraph(std::move(title), 22, kTitleColor)}) {
        if (label->text().empty())
            continue;
        panel->addChild(label)->setPosition({kPanelWidth / 2, top});
        top += label->height() + kGap;
    }
    // The last gap gives way to the margin. Texts 40 and 26 high give 52 + 50 + 36 = 138, so the
    // panel is 138 - 10 + 26 = 154 high.
    panel->setSize({kPanelWidth, top - kGap + kMargin});
    return panel;
}

} // namespace

Dialog* Dialog::showMessage(std::string title, std::string text, Callback<> closed) {
    auto* dialog = make<Dialog>(std::move(title), std::move(text), false);
    dialog->closed_ = std::move(closed);
    return director().overlay()->addChild(dialog, kZ);
}

Dialog* Dialog::ask(std::string title, std::string text, Callback<bool> answered) {
    auto* dialog = make<Dialog>(std::move(title), std::move(text), true);
    dialog->answered_ = std::move(answered);
    return director().overlay()->addChild(dialog, kZ);
}

Dialog::Dialog(std::string title, std::string text, bool isQuestion) : ColorLayer(kInk.withAlpha(150)) {
    takeTouches(kTouchPriority);
    setKeypadEnabled(true);

    Node* panel = addChild(panelWith(std::move(title), std::move(text)));
    // Raised by 15.5 points to balance the buttons, which stick out below the panel's bottom edge.
    panel->setPosition(size().center() + Point{0, kButtonRadius / 2});
    if (isQuestion)
        addButton(panel, false, 0.3f);
    addButton(panel, true, isQuestion ? 0.7f : 0.5f);

    panel->setScale(0.7f);
    panel->run(eased(ease::backOut, scaleTo(0.25f, 1)));
}

void Dialog::addButton(Node* panel, bool yes, float across) {
    auto* button = panel->addChild(ControlButton::create(Sprite::create(buttonPicture(yes, false))));
    button->setFace(Look::Pressed, Sprite::create(buttonPicture(yes, true)));
    button->setZoomsOnTouch(false);
    button->setPosition({kPanelWidth * across, 8});
    // The layer accepts every touch at this priority, so the button must not stay at its own later
    // one, 1.
    button->setTouchPriority(kTouchPriority);
    button->onTap({this, [this, yes] { answer(yes); }});
}

void Dialog::answer(bool yes) {
    // Without a parent the dialog has already been answered, so a second tap or back key does not
    // run the callbacks again.
    if (!parent())
        return;
    removeFromParent();
    answered_(yes);
    closed_();
}

} // namespace engine
