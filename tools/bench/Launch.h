// The time from starting a command to its first frame: the game's, and that of a bare Java program.
#pragma once

namespace bench {

/// They need a display.
void registerLaunches();

} // namespace bench
