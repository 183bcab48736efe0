// The how-to-play page. Its opener pushes it, and the game then takes its place.
#pragma once

#include "minigames/frame/MiniGameUi.h"

class MiniGameReminder : public MiniGameBaseLayer {
public:
    /// With `showExtra` the instructions make room for `extra`, which its creator has placed.
    static engine::Scene* scene(int gameId, bool showExtra = false, engine::Node* extra = nullptr);

private:
    void layOut(engine::Node* top, int gameId, bool showExtra);
    void start();
};
