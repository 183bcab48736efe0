/*
 * Gathers small helpers that scenes call directly: some build or reorder nodes, others pass work
 * on to the store, the notifications and the sharing bridge. They hold no state of their own.
 * Saving and sharing meet in the save folder, where a picture has to exist before `save` or `mail`
 * hands on its path.
 */
#include "toolkit/WQUtilities.h"

#include "bridge/ZQSharers.h"
#include "bridge/ZQSpread.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"
#include "engine/scene/PictureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widget/Dialog.h"
#include "toolkit/Build.h"

using namespace engine;

Sprite* WQUtilities::addLockOnNode(Node* node, int tag) {
    auto* lock = addSprite(node, "ui_xst.png", kMiddle);
    lock->setTag(tag);
    return lock;
}

Sprite* WQUtilities::mergeSprites(std::string_view first, std::initializer_list<std::string_view> others) {
    auto* sprite = Sprite::create(first);
    for (const std::string_view picture : others)
        addSprite(sprite, picture, kMiddle);
    return sprite;
}

// The parent is fetched first, because the removal would lose it. A node without a parent is left
// as it is. The node has to survive between its removal and `addChild`.
void WQUtilities::changZOrderForNode(Node* node, int z) {
    if (Node* parent = node->parent()) {
        node->removeFromParent();
        parent->addChild(node, z);
    }
}

VXImageLabelSpriteFormated* WQUtilities::font_gk_number(Align alignment) {
    auto* label = VXImageLabelSpriteFormated::create(alignment);
    label->mapDigits("ul_lv-shuzi{}.png");
    return label;
}

void WQUtilities::sendLifeFullNotification(int seconds) {
    // A stored count of 9 still sets the reminder, and 10 cancels it. Both calls name it "bonus",
    // so a change to one name needs the same change in the other.
    if (store().getInt("SANDBOX_CURRENT_BONUS_TIMES") > 9)
        ZQSpread::cancalNotification("bonus");
    else
        ZQSpread::setNotification("Congratulations! Here is Your Daily Bonus! Let's pick it up!", seconds,
                                  "bonus", 1001);
}

void WQUtilities::showMoreGames() {
    if (ZQSpread::isCBHasMoreGames())
        ZQSpread::showCBMoreGames();
    else
        showNotLoadedMessage();
}

void WQUtilities::showNotLoadedMessage() {
    Dialog::showMessage("Loading More Free Apps...",
                        "The Free Apps have not been loaded. Please try again later!");
}

bool WQUtilities::saveScreenToFile(std::string_view file, std::initializer_list<Node*> nodes) {
    // Just the nodes passed in are painted, in a texture as large as the window. The result is
    // what `save` reports.
    auto* screen = RenderTexture::create(windowSize());
    screen->paint(nodes);
    return screen->save(file);
}

void WQUtilities::saveFileToAlbum(const std::string& file) {
    ZQSharers::saveToAlbumWithFile(file);
}

void WQUtilities::save() {
    // The stored number is the file's name: 7 stands for "7.png".
    saveFileToAlbum(saveFolder().pathOf(std::to_string(store().getInt("picture")) + ".png"));
}

void WQUtilities::mail() {
    pictures().removeUnused();
    // The name is fixed, so the picture has to be written under it beforehand, for example with
    // `saveScreenToFile`.
    ZQSharers::shareByEmailWithFile(saveFolder().pathOf("screen.png"));
}
