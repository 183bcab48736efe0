// Who is asked first for a touch. Lower numbers come first; among equals, what entered the stage last.
#pragma once

namespace priority {

/// The item bar's blocker, and the buttons of the shortcut prompt.
inline constexpr int kPrompt = -1128;
/// Pop layers, the buttons inside them, and menus.
inline constexpr int kPopUp = -128;
/// The buttons of the title bars, which a pop-up blocks.
inline constexpr int kBar = -127;
/// Draggable tools, and the buttons of a scene.
inline constexpr int kTool = 1;

} // namespace priority
