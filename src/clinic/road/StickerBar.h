// The maps' bottom bar: the map tab, and the sticker-book button with a badge that counts the unopened
// packages.
#pragma once

#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Sprite.h"

class StickerBar : public engine::Sprite {
public:
    StickerBar();

    engine::Node* stickerButton() const { return stickerButton_; }

    void refreshSticker();
    /// Refreshes, and while there is no package goes on doing so every 10 s.
    void watchForPackages();

    /// Stores a won package. The badge leaves it out until `stickerAnimation`.
    void addFlyingPackage();
    /// The package has landed: the badge flips over to the new count.
    void stickerAnimation();

private:
    int shownCount() const;
    void showCount(int count);
    void breathAnimation();

    engine::Node* stickerButton_;
    engine::Sprite* badge_;
    engine::CharMapLabel* badgeLabel_;
    int flyingPackages_ = 0;
};
