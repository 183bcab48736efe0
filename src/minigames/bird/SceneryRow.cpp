/*
 * Lays out three to five pieces with random gaps, then reuses them without end. end_ is the x of
 * the last piece placed and only grows, so a recycled piece lands beyond the others.
 */
#include "minigames/bird/SceneryRow.h"

#include "minigames/frame/Draws.h"
#include "minigames/frame/MiniGameUi.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

SceneryRow::SceneryRow(Kind kind) : kind_(kind), end_(0.2f * kWidth) {
    const bool clouds = kind == Kind::Clouds;
    for (int left = createRandomInt(3, 5); left > 0; --left) {
        const std::string picture = clouds ? fmt::format("yun{}.png", createRandomInt(1, 3))
                                           : fmt::format("bj{}.png", createRandomInt(3, 5));
        placeAtEnd(addSprite(this, MiniGameUtil::getBirdFlyPath(picture), {}, 0,
                             clouds ? anchor::center : anchor::bottom),
                   0.3, 0.8);
    }
}

void SceneryRow::recycle() {
    for (Node* piece : children())
        if (piece->worldBox().right() < 0)
            placeAtEnd(piece, 0.5, 1);
}

void SceneryRow::placeAtEnd(Node* piece, double nearest, double farthest) {
    end_ += createRandomInt(nearest * kWidth, farthest * kWidth);
    piece->setPosition({end_, kind_ == Kind::Clouds ? createRandomInt(0.4 * kHeight, 0.6 * kHeight) : 0});
}
