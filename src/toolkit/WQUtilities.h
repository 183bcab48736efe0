// Small services for every scene, beside the layout functions that it inherits.
#pragma once

#include "toolkit/LayoutUtilities.h"
#include "toolkit/VXImageLabelSprite.h"

#include <initializer_list>

struct WQUtilities : LayoutUtilities {
    /// Puts the lock mark in the middle of the node.
    static engine::Sprite* addLockOnNode(engine::Node* node, int tag);
    /// A sprite of the first picture, with the others centred on it.
    static engine::Sprite* mergeSprites(std::string_view first,
                                        std::initializer_list<std::string_view> others);
    /// Puts the node on top of its siblings at `z`, and ends its actions.
    static void changZOrderForNode(engine::Node* node, int z);
    /// A counting label with the level digits.
    static VXImageLabelSpriteFormated* font_gk_number(engine::Align alignment);
    /// The first locked item, when the leading `freeShare` of a catalogue is free.
    static int getBeginAddLockIndex(int itemCount, float freeShare) {
        return static_cast<int>(itemCount * freeShare);
    }
    static std::string_view getBonusPath(std::string_view path) { return path; }
    static void addAdvert(engine::Node*) {}

    /// Reminds of the daily bonus in `seconds`. After the tenth bonus it cancels all reminders instead.
    static void sendLifeFullNotification(int seconds);
    /// Opens the more-games wall, or says that it is not there.
    static void showMoreGames();
    /// The message box for a wall or a video that is not there.
    static void showNotLoadedMessage();

    /// Draws the nodes into a picture of the window's size, in the save folder.
    static bool saveScreenToFile(std::string_view file, std::initializer_list<engine::Node*> nodes);
    static void saveFileToAlbum(const std::string& file);
    /// Sends the current numbered picture of the save folder to the album.
    static void save();
    /// Shares "screen.png" by e-mail.
    static void mail();
};
