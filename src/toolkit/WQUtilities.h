// Small services for every scene, beside the layout functions that it inherits.
#pragma once

#include "toolkit/LayoutUtilities.h"
#include "toolkit/VXImageLabelSprite.h"

#include <initializer_list>

struct WQUtilities : LayoutUtilities {

    /// Reminds of the daily bonus in `seconds`. After the tenth bonus it cancels all reminders instead.
    static void sendLifeFullNotification(int seconds);
    /// Opens the more-games wall, or says that it is not there.
    static void showMoreGames();
    /// The message box for a wall or a video that is not there.
    static void showNotLoadedMessage();

    /// Draws the nodes into a picture of the window's size, in the save folder.
    static bool saveScreenToFile(std::string_view file, std::initializer_list<engine::Node*> nodes);
};
