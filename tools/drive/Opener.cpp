/*
 * Gathers the openers of all areas into one list, built on first use and then kept, and looks them
 * up by name. Pointers from findOpener lead into that list, so they stay valid while the program
 * runs.
 */
#include "drive/Opener.h"

#include <algorithm>

namespace drive {

using namespace engine;

Scene* showWidget(Node* widget) {
    auto* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color::hex(0xBFE8DA)), -100);
    scene->addChild(widget);
    director().runScene(scene);
    return scene;
}

const Openers& allOpeners() {
    static const Openers all = [] {
        Openers list;
        for (const auto area :
             {roadOpeners, doctorOpeners, bathOpeners, careOpeners, miniGameOpeners, stickerOpeners,
              drawOpeners, olderOpeners, olderRoomOpeners, toolkitOpeners, widgetOpeners})
            std::ranges::move(area(), std::back_inserter(list));
        return list;
    }();
    return all;
}

// Names are compared whole. If two areas list the same name, the area that comes first in
// allOpeners wins.
const Opener* findOpener(std::string_view name) {
    const auto found = std::ranges::find(allOpeners(), name, &Opener::name);
    return found != allOpeners().end() ? &*found : nullptr;
}

} // namespace drive
