// Every action. Times are in seconds and angles are clockwise degrees.
//
//     node->run(sequence(delay(1), eased(ease::backOut, scaleTo(0.3f, 1)), call(this, &Room::finish)));
#pragma once

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

// Place, size and angle.

Action moveTo(float seconds, Point position);
/// Adds to whatever else moves the node.
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point position, float height, int jumps);
Action jumpBy(float seconds, Point offset, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// Turns the shorter way round.
Action rotateTo(float seconds, float angle);
Action rotateBy(float seconds, float angle);
/// Never ends. Moves the node, a playfield, so that its child `target` stays at `focus` in the window, as far
/// as the window then stays inside `boundary`.
Action follow(Node* target, Rect boundary, Point focus);

// Look.

Action fadeTo(float seconds, int opacity);
/// From 0 to 255, whatever the opacity was.
Action fadeIn(float seconds);
/// From 255 to 0, whatever the opacity was.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hides and shows the node, and leaves it as it was.
Action blink(float seconds, int times);
/// Shows the pictures on a sprite one after another. `restore` then brings back the one it had.
Action animate(const std::vector<std::string>& pictures, float secondsEach, bool restore = false);

// Values.

/// Reports a value on its way from `from` to `to`, every step.
Action tween(float seconds, float from, float to, Callback<float> report);
/// A motion of your own: `apply` gets the node and the progress, from 0 to 1.
Action animateWith(float seconds, std::function<void(Node&, float)> apply);

// Steps that take no time, and waiting.

Action delay(float seconds);
Action show();
Action hide();
Action place(Point position);
Action removeSelf();
Action playSound(std::string name);
/// The function may take the node that runs the action. It is skipped if its owner is gone.
Action call(Callback<Node*> callback);
template <class Owner, class Function>
Action call(Owner* owner, Function function) {
    return call(Callback<Node*>(owner, std::move(function)));
}

// Combinations.

Action sequence(std::vector<Action> steps);
/// All at the same time; it lasts as long as the longest.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);
Action eased(Easing easing, Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

} // namespace engine
