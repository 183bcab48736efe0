/*
 * Plays a short animated layer over the current scene and reports how it ended. `play` puts it on
 * the director's overlay; the constructor claims touches and keys and builds the stage, the
 * dancers and the bar. The full bar, the close button and the back key all lead to `end`, which
 * alone removes the layer and calls the callback.
 */
#include "app/Interlude.h"

#include "engine/action/Actions.h"
#include "engine/effect/ProgressTimer.h"
#include "toolkit/Build.h"

#include <limits>

using namespace engine;

namespace {

constexpr float kSeconds = 3;
// The smallest int, so no other priority can be lower. The layer and its close button share it.
constexpr int kTouchPriority = std::numeric_limits<int>::min();
/// Above the game's own floating dialogs, and below a message box.
constexpr int kZ = 900;

constexpr float kHopSeconds = 0.5f;

struct Dancer {
    std::string_view picture;
    Point feet; ///< From the middle of the window.
    float lean; ///< Degrees, at the first hop.
};

constexpr Dancer kDancers[] = {
    {"interlude/lion.png", {-98, -92}, -7},
    {"interlude/tiger.png", {98, -92}, 7},
    {"interlude/dog.png", {-42, -138}, 7},
    {"interlude/cat.png", {42, -138}, -7},
};

} // namespace

Interlude* Interlude::play(Callback<bool> ended) {
    return director().overlay()->addChild(make<Interlude>(std::move(ended)), kZ);
}

Interlude::Interlude(Callback<bool> ended) : ended_(std::move(ended)) {
    takeTouches(kTouchPriority);
    setKeypadEnabled(true);

    addSprite(this, "interlude/stage.jpg", kMiddle);
    addSprite(this, "interlude/valance.png", fraction(0.5, 1), 0, anchor::top);
    addDancers();
    addProgressBar();
    addButton(this, {"interlude/close.png", "interlude/close_pressed.png"},
              Point{width() - 32, height() - 32}, {this, [this] { end(false); }},
              {.sound = kSubButtonSound, .priority = kTouchPriority});
}

void Interlude::addDancers() {
    for (const auto& [picture, feet, lean] : kDancers) {
        // The empty offset makes the jump land where it began. The turn is to an absolute angle,
        // so repeated hops do not add up to a spin.
        const auto hop = [](float angle) {
            return together(jumpBy(kHopSeconds, {}, 24, 1), rotateTo(kHopSeconds, angle));
        };
        addSprite(this, picture, size().center() + feet, 0, anchor::bottom)
            ->run(forever(sequence(hop(lean), hop(-lean))));
    }
}

void Interlude::addProgressBar() {
    Sprite* track = addSprite(this, "interlude/track.png", Point{width() / 2, 44});
    auto* bar = addAt(track, ProgressTimer::create("interlude/bar.png"), kMiddle);
    // The report follows the tween in one sequence, so true is sent only after the bar has gone
    // from 0 to 100.
    run(sequence(tween(kSeconds, 0, 100, {bar, &ProgressTimer::setPercentage}),
                 call(this, [this] { end(true); })));
}

void Interlude::end(bool watched) {
    // Without a parent the layer has already ended, so a second close cannot report twice.
    if (!parent())
        return;
    removeFromParent();
    ended_(watched);
}
