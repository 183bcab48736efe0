// What `open` takes. Each area of the game lists its scenes and widgets in a file of openers/.
#pragma once

#include "engine/scene/Director.h"

#include <functional>
#include <string_view>
#include <vector>

namespace drive {

struct Opener {
    /// A class's name without its namespace.
    std::string_view name;
    /// Sets the progress and the play state that the way there would have set, and asks the director for the
    /// scene: `runScene` for one of the road, `pushScene` for one that pops itself, `showWidget` for a
    /// widget.
    std::function<void(int number)> open;
    /// The pet kind, game id or door, when the script gives none.
    int usualNumber = 1;
};

using Openers = std::vector<Opener>;

/// Runs a plain scene, and returns it for a widget to be added to.
engine::Scene* showWidget(engine::Node* widget = nullptr);

const Openers& allOpeners();
const Opener* findOpener(std::string_view name);

Openers toolkitOpeners();
Openers widgetOpeners();
Openers roadOpeners();
Openers doctorOpeners();
Openers bathOpeners();
Openers careOpeners();
Openers miniGameOpeners();
Openers stickerOpeners();
Openers drawOpeners();
Openers olderOpeners();
Openers olderRoomOpeners();

} // namespace drive
