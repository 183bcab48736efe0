/*
 * Walks the node tree of the running scene and then the overlay, and lists what can be seen in
 * drawing order. The picture and text queries each take a fresh list, so their answers hold for
 * the moment of the call. The class name queries look at the scene and its direct children
 * instead.
 */
#include "drive/Screen.h"

#include "drive/Opener.h"
#include "engine/effect/ParticleSystem.h"

#include <cxxabi.h>

namespace drive {

using namespace engine;

namespace {

/// A text that is a row of pictures has no size of its own, and reaches from the first to the last.
Rect areaOf(const Node& node) {
    if (dynamic_cast<const ParticleSystem*>(&node))
        return Rect::around({}, {1, 1}); // It has no size, so its source stands for it.
    if (!node.size().isEmpty() || node.shownText().empty() || node.children().empty())
        return {{}, node.size()};
    // If the first child starts at x 10 and the last ends at 90, the row is 80 wide. The height is
    // the first child's.
    const Rect first = node.children().front()->boundingBox();
    return {first.x, first.y, node.children().back()->boundingBox().right() - first.x, first.height};
}

// Children with a negative z come before the node and the others after it, which is what makes the
// list's order that of drawing. An invisible node hides its whole subtree, while one with no
// opacity is left out alone and its children are still visited. The view is passed by value, so a
// clip narrows it for this node and its descendants but not for its siblings.
void collect(Node* node, const Transform& parent, Rect view, std::vector<Shown>& list) {
    if (!node || !node->isVisible())
        return;
    const Transform toWorld = parent * node->transform();
    if (const auto clip = node->clip())
        view = view.intersection(toWorld.apply(*clip));
    // The child origin shifts the children only; the node's own box uses toWorld.
    const Transform inner = toWorld * Transform::translation(node->childOrigin());

    for (Node* child : node->children())
        if (child->z() < 0)
            collect(child, inner, view, list);
    const Rect box = toWorld.apply(areaOf(*node));
    const bool hasContent = !node->shownPicture().empty() || !node->shownText().empty();
    if (hasContent && node->opacity() > 0 && !box.intersection(view).size().isEmpty())
        list.push_back({std::string(node->shownPicture()), std::string(node->shownText()), box,
                        box.intersection(view), node});
    for (Node* child : node->children())
        if (child->z() >= 0)
            collect(child, inner, view, list);
}

} // namespace

std::vector<Shown> shown() {
    std::vector<Shown> list;
    for (Node* root : std::initializer_list<Node*>{director().runningScene(), director().overlay()})
        collect(root, {}, {{}, windowSize()}, list);
    return list;
}

std::vector<Shown> shownStartingWith(std::string_view prefix) {
    auto list = shown();
    std::erase_if(list, [&](const Shown& item) { return !item.picture.starts_with(prefix); });
    return list;
}

std::optional<Shown> findPicture(std::string_view picture) {
    const auto list = shown();
    // Searched from the back, because what is drawn last lies on top.
    const auto found = std::ranges::find(list.rbegin(), list.rend(), picture, &Shown::picture);
    return found != list.rend() ? std::optional(*found) : std::nullopt;
}

bool showsText(std::string_view text) {
    return std::ranges::count(shown(), text, &Shown::text) > 0;
}

std::string classNameOf(const Node& node) {
    // The demangled name is allocated with malloc, so free has to release it.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full.get();
    // Turns drive::Monkey into Monkey. Without a colon, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

std::string sceneName() {
    const Scene* scene = director().runningScene();
    if (!scene)
        return {};
    // A widget is opened inside a plain scene, so a child that has an opener names the scene
    // better than the scene's own class.
    for (const Node* child : scene->children())
        if (const std::string name = classNameOf(*child); findOpener(name))
            return name;
    return classNameOf(*scene);
}

bool isScene(std::string_view className) {
    const Scene* scene = director().runningScene();
    const auto matches = [&](const Node* node) { return classNameOf(*node) == className; };
    return scene && (matches(scene) || std::ranges::any_of(scene->children(), matches));
}

} // namespace drive
