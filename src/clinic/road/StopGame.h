// The way from a stop of the work-place map to its mini game.
#pragma once

/// Pushes the how-to-play page of the current pet's game for this stop, where the nurse names the target.
/// Reaching the target moves the frontier on.
void playStopGame(int stop);
