// The button in the top-right corner of a pushed scene.
#pragma once

#include "toolkit/Build.h"

inline engine::ControlButton* addCloseButton(engine::Node* scene, std::string_view picture,
                                             engine::Callback<engine::Node*> tapped) {
    auto* button = addButton(scene, {picture}, {}, std::move(tapped), {.priority = priority::kBar});
    button->setPosition(scene->size().at(1, 1) - button->size().center() - engine::Point{10, 10});
    return button;
}
