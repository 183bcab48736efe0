// What scenes are put together with. Each call makes a node, places it, adds it and returns it.
//
//     auto* frame = addSprite(this, "frame.png", kMiddle);
//     addButton(frame, {"play_1.png", "play_2.png"}, fraction(0.5, 0.2), {this, &Title::start},
//               {.sound = kMainButtonSound});
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/Menu.h"
#include "toolkit/Layout.h"
#include "toolkit/TouchPriority.h"

inline constexpr std::string_view kMainButtonSound = "sound/main_button.mp3";
inline constexpr std::string_view kSubButtonSound = "sound/sub_button.mp3";

/// Places and adds any node.
template <class T>
T* addAt(engine::Node* parent, T* child, Place place, int z = 0) {
    child->setPosition(place.in(parent));
    return parent->addChild(child, z);
}

engine::Sprite* addSprite(engine::Node* parent, std::string_view picture, Place place, int z = 0,
                          engine::Point anchor = engine::anchor::center);

engine::Label* addLabel(engine::Node* parent, std::string text, engine::TextStyle style, engine::Color color,
                        Place place, int z = 0);

/// A look without a picture shows the normal one.
struct ButtonPictures {
    std::string_view normal, pressed, disabled;
};

struct ButtonOptions {
    std::string_view sound; ///< Plays on a tap, before the callback.
    int z = 0;
    std::optional<int> priority; ///< Inside a pop-up a control button needs `priority::kPopUp`.
    engine::Point anchor = engine::anchor::center;
    int tag = engine::Node::kNoTag;
    bool zooms = false; ///< A control button grows while it is pressed.
};

/// A control button of its picture's size. The callback may be empty, and may take the button.
engine::ControlButton* addButton(engine::Node* parent, ButtonPictures pictures, Place place,
                                 engine::Callback<engine::Node*> tapped = {},
                                 const ButtonOptions& options = {});

/// A menu item in a menu of its own, which is its parent.
engine::MenuItem* addMenuButton(engine::Node* parent, ButtonPictures pictures, Place place,
                                engine::Callback<engine::Node*> tapped = {},
                                const ButtonOptions& options = {});

/// A zooming control button, and a sprite, at fractions of the parent. The parent may be null.
engine::ControlButton* CreateButton(std::string_view picture, engine::Point fractions, engine::Node* parent);
engine::Sprite* CreateSprite(std::string_view picture, engine::Point fractions, engine::Node* parent);

/// Replaces the running scene, fading through black.
void fadeToScene(engine::Scene* scene, float seconds = 0.3f);
