// What is on the screen, as a player would see it.
#pragma once

#include "engine/scene/Director.h"

#include <string>

namespace drive {

/// A picture or a text that is visible, not fully transparent, and at least partly inside the window.
struct Shown {
    std::string picture;
    std::string text;
    engine::Rect box;         ///< In design points.
    engine::Rect visiblePart; ///< What the window and the clips leave of the box.
    engine::Weak<engine::Node> node;
};

/// In drawing order.
std::vector<Shown> shown();
/// Those whose picture's name starts like this.
std::vector<Shown> shownStartingWith(std::string_view prefix);
/// The topmost.
std::optional<Shown> findPicture(std::string_view picture);
inline bool shows(std::string_view picture) {
    return findPicture(picture).has_value();
}
bool showsText(std::string_view text);

/// Without its namespace.
std::string classNameOf(const engine::Node& node);
/// The class of the running scene's main layer, or of the widget that it was opened to show.
std::string sceneName();
/// Whether the running scene, or one of its own children, is of this class.
bool isScene(std::string_view className);

/// The first node of a class under `root`, in drawing order.
template <class T>
T* findNode(engine::Node* root = engine::director().runningScene()) {
    if (auto* found = dynamic_cast<T*>(root); found || !root)
        return found;
    for (engine::Node* child : root->children())
        if (auto* found = findNode<T>(child))
            return found;
    return nullptr;
}

} // namespace drive
