/*
 * Lays out a grid in which one picture differs, and replaces it after a tap. A touch reaches
 * pick(), which scores it, fades the grid out and starts a countdown in frames. play() runs that
 * countdown and builds the next grid at its end. While it runs, taps have no effect.
 */
#include "minigames/finddiff/MiniGameFindDiffScene.h"

#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "engine/scene/PictureCache.h"
#include "minigames/frame/Draws.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getFindDiffPath;
constexpr float kGap = 10;
constexpr int kPauseFrames = 40;
constexpr int kTapsPerStage = 3;

struct Stage {
    int rows, columns;
    int subtlePercent; ///< How often the common picture is the one that differs only a little.
};
constexpr Stage kStages[] = {{2, 2, 0}, {2, 3, 0}, {3, 3, 100}, {3, 4, 100}, {4, 4, 50}};

/// A set has a subtle picture, a plain one and the odd one, in that order.
std::string pictureOf(int pair, int member) {
    // Pair 0 uses a1 to a3, and pair 7 uses a22 to a24.
    return path(fmt::format("a{}.png", 3 * pair + member));
}

} // namespace

MiniGameFindDiffScene::MiniGameFindDiffScene()
    : MiniGameLayer({.id = gameId::kFindDiff,
                     .seconds = 30,
                     .background = MiniGameUtil::getUICommonPath("gamebg.jpg")}),
      grid_(addChild(Node::create(), 2)), marker_(addChild(Sprite::create(), 2)) {
    InitPicMatrix();
    setTouchEnabled(true);
}

int MiniGameFindDiffScene::getPairId() {
    // Starting from the last pair makes the loop draw at least once. The initial -1 can never be
    // drawn, so the first draw is always accepted.
    int pair = lastPair_;
    while (pair == lastPair_)
        pair = createRandomInt(0, 7);
    return lastPair_ = pair;
}

void MiniGameFindDiffScene::InitPicMatrix() {
    // Right taps 0 to 2 give the first stage and 3 to 5 the second; from 12 on it stays at the
    // last.
    const int stage = std::min<int>(rightTaps_ / kTapsPerStage, std::ssize(kStages) - 1);
    const auto [rows, columns, subtlePercent] = kStages[stage];
    const int pair = getPairId();
    // With 0 percent the draw never passes and the plain picture is used; with 100 it always does.
    const std::string common = pictureOf(pair, createRandomInt(1, 100) <= subtlePercent ? 1 : 2);
    // At first the odd one is nearly always in the bottom row.
    const int oddRow = stage == 0 ? createRandomInt(1, 100) <= 5 : createRandomInt(0, rows - 1);
    const int oddColumn = createRandomInt(0, columns - 1);

    const Size picture = pictures().sizeOf(path("a1.png"));
    const Size pitch{picture.width + kGap, picture.height + kGap};
    // Half the span between the outer cells: three rows of four start 1.5 pitches left of the
    // middle and one below it.
    const Point first = kMiniGameSizeDevice.at(0.5, 0.45) - pitch.at((columns - 1) / 2.0, (rows - 1) / 2.0);
    grid_->removeAllChildren();
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const bool isOdd = row == oddRow && column == oddColumn;
            auto* cell = addSprite(grid_, isOdd ? pictureOf(pair, 3) : common, first + pitch.at(column, row));
            cell->run(fadeIn(0.5f));
            if (isOdd)
                odd_ = cell;
        }
    }
}

bool MiniGameFindDiffScene::touchBegan(const Touch& touch) {
    // The countdown is tested for each cell, because pick() sets it: one touch cannot pick two
    // cells.
    for (Node* cell : grid_->children())
        if (framesToNextGrid_ == 0 && cell->worldBox().contains(touch.location))
            pick(cell);
    return true;
}

void MiniGameFindDiffScene::pick(Node* picture) {
    const bool right = picture == odd_;
    if (right) {
        score_ += 2;
        ++rightTaps_;
    }
    // Despite their names, "touchWrong" is the cheerful sound.
    audio().playEffect(right ? "sound/MiniGames/FindDifferences/touchWrong.mp3"
                             : "sound/MiniGames/FindDifferences/touchCorrect.mp3");
    marker_->setPicture(path(right ? "select2.png" : "select1.png"));
    marker_->setPosition(picture->position());
    marker_->run(fadeOut(0.5f));
    for (Node* cell : grid_->children())
        cell->run(fadeOut(0.5f));
    // The old cells stay in place until play() rebuilds the grid, so touchBegan() can finish its
    // loop over them.
    framesToNextGrid_ = kPauseFrames;
}

void MiniGameFindDiffScene::play() {
    // The frame that brings the countdown to 0 also builds the grid, so a tap never meets the old
    // one.
    if (countFrame())
        gameOver();
    else if (framesToNextGrid_ > 0 && --framesToNextGrid_ == 0)
        InitPicMatrix();
}
