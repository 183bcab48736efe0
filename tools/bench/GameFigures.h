// Figures of the real game, played on the virtual clock.
#pragma once

namespace drive {
class Player;
}

namespace bench {

/// For every scene that `drive` opens, under a busy finger: the median and the 99th percentile of a frame,
/// and the most that its textures take. Without a display, that is the game's own work alone.
void registerFrames(drive::Player& player);
/// For every scene: the slowest frame from asking for it until it has settled, with nothing of it loaded
/// before.
void registerSceneChanges(drive::Player& player);

} // namespace bench
