// One germ of the germ-shooting stage. It is drawn heading right, and is hit only inside its outline.
#pragma once

#include "engine/scene/Sprite.h"
#include "toolkit/PolygonHitTester.h"

class VirusSprite : public engine::Sprite {
public:
    static constexpr int kTypes = 4;

    /// `type` is below `kTypes`.
    static VirusSprite* create(int type) { return engine::make<VirusSprite>(type); }
    explicit VirusSprite(int type);

    /// Starts to wriggle, the faster the nearer `moveSpeed` is to 1, and turns to `moveDirection`, which is
    /// in degrees anticlockwise from the right.
    void live(float moveSpeed, float moveDirection);
    /// Stops, swoons and fades away.
    void dead();
    /// `point` is in its own coordinates.
    bool checkIsHit(engine::Point point) const { return outline_.hitInside(point); }

private:
    int type_;
    PolygonHitTester outline_;
};
