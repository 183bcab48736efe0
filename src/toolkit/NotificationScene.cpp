/*
 * Creates the overlay scene on first use, leaves it with the director, and tags added nodes from 1
 * upwards.
 */
#include "toolkit/NotificationScene.h"

#include "engine/scene/Director.h"

using namespace engine;

NotificationScene* NotificationScene::getInstance() {
    if (!director().notificationNode())
        director().setNotificationNode(make<NotificationScene>());
    // Holds only while the director's notification node is a NotificationScene.
    return static_cast<NotificationScene*>(director().notificationNode());
}

int NotificationScene::add(Node* node, int z) {
    addChild(node, z, ++count_);
    return count_;
}
