// Holds the dialogs that float above whatever scene runs, and outlive scene changes. It is never run or
// pushed: it is the director's notification node. An owner finds its node again by the tag it was given.
#pragma once

#include "engine/scene/Scene.h"

class NotificationScene : public engine::Scene {
public:
    static NotificationScene* getInstance();

    int getCenterOrder() const { return kCenterOrder; }
    int getTopOrder() const { return kTopOrder; }

    // Each adds the node and answers its tag. No tag is given out twice.

    /// At the z that the node has.
    int setNode(engine::Node* node) { return add(node, node->z()); }
    int setCenterNode(engine::Node* node) { return add(node, kCenterOrder); }
    int setTopNode(engine::Node* node) { return add(node, kTopOrder); }
    int setLoadingNode(engine::Node* node) { return add(node, 2 * kTopOrder); }

private:
    static constexpr int kCenterOrder = 899999;
    static constexpr int kTopOrder = 999999;

    int add(engine::Node* node, int z);

    int count_ = 0;
};
