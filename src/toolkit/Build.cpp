/*
 * Builds, places and parents the nodes scenes are made of. The sprite and label helpers set their
 * node up and hand it to `addAt`, and both button helpers pass through `dressed`, which gives
 * control buttons and menu items the same anchor, tag and tap handling. Placing needs the parent's
 * size, so the parent must have its final size before a child is added.
 */
#include "toolkit/Build.h"

#include "engine/io/Audio.h"

using namespace engine;

namespace {

template <class Button>
Button* dressed(Button* button, Callback<Node*> tapped, const ButtonOptions& options) {
    button->setAnchor(options.anchor);
    button->setTag(options.tag);
    // The handler outlives this call, so it keeps its own copy of the sound name: `options.sound`
    // is only a view.
    button->onTap({button, [sound = std::string(options.sound), tapped](Node* sender) {
                       if (!sound.empty())
                           audio().playEffect(sound);
                       tapped(sender);
                   }});
    return button;
}

template <class T>
T* addedAtFractions(T* child, Point fractions, Node* parent) {
    // Without a parent there is nothing to take fractions of, so the child comes back unplaced and
    // unparented, for the caller to add.
    return parent ? addAt(parent, child, PercentageToPoint(fractions, parent)) : child;
}

} // namespace

Sprite* addSprite(Node* parent, std::string_view picture, Place place, int z, Point anchor) {
    auto* sprite = Sprite::create(picture);
    sprite->setAnchor(anchor);
    return addAt(parent, sprite, place, z);
}

Label* addLabel(Node* parent, std::string text, TextStyle style, Color color, Place place, int z) {
    auto* label = Label::create(std::move(text), std::move(style));
    label->setColor(color);
    return addAt(parent, label, place, z);
}

ControlButton* addButton(Node* parent, ButtonPictures pictures, Place place, Callback<Node*> tapped,
                         const ButtonOptions& options) {
    auto* button = ControlButton::create(pictures.normal, pictures.pressed, pictures.disabled);
    button->setZoomsOnTouch(options.zooms);
    button->setTouchPriority(options.priority.value_or(ControlButton::kTouchPriority));
    return addAt(parent, dressed(button, std::move(tapped), options), place, options.z);
}

MenuItem* addMenuButton(Node* parent, ButtonPictures pictures, Place place, Callback<Node*> tapped,
                        const ButtonOptions& options) {
    auto* item = dressed(MenuItem::create(pictures.normal, pictures.pressed, pictures.disabled, {}),
                         std::move(tapped), options);
    // The place is worked out against `parent`, although the item's direct parent is the menu. The
    // z order and touch priority go to the menu for the same reason: it is the menu that `parent`
    // holds.
    item->setPosition(place.in(parent));
    auto* menu = Menu::create(item);
    menu->setTouchPriority(options.priority.value_or(Menu::kTouchPriority));
    parent->addChild(menu, options.z);
    return item;
}

ControlButton* CreateButton(std::string_view picture, Point fractions, Node* parent) {
    return addedAtFractions(ControlButton::create(picture), fractions, parent);
}

Sprite* CreateSprite(std::string_view picture, Point fractions, Node* parent) {
    return addedAtFractions(Sprite::create(picture), fractions, parent);
}

void fadeToScene(Scene* scene, float seconds) {
    director().replaceScene(scene, Transition::fade(seconds));
}
