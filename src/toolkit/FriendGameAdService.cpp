/*
 * Passes ad requests to one layer that lives in the notification scene, and so stays up when
 * scenes change. The layer is found by its tag on each call and made when first needed.
 */
#include "toolkit/FriendGameAdService.h"

#include "bridge/ZQSpread.h"
#include "toolkit/FriendGameAdLayer.h"
#include "toolkit/NotificationScene.h"

namespace vx {

FriendGameAdService::GameType FriendGameAdService::getShowingGameType() const {
    return static_cast<GameType>(ZQSpread::getCurrentFriendGamesType());
}

void FriendGameAdService::showAD(bool show, ADPosition position) {
    const GameType type = getShowingGameType();
    auto* overlay = NotificationScene::getInstance();
    auto* layer = overlay->childByTag<FriendGameAdLayer>(layerTag_);
    if (!layer) {
        // A hide with no layer has nothing to take down, so none is made for it.
        if (!show)
            return;
        layer = FriendGameAdLayer::create();
        layerTag_ = overlay->setNode(layer);
    }
    layer->showAD(show, type, position);
}

} // namespace vx
