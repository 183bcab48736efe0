// Players for the mini games. Each looks at the screen and plays by touches or tilt until its game is over.
#pragma once

#include "drive/Player.h"

#include <random>

namespace way {

/// How well a game is played. The default is a young child.
struct Skill {
    double reaction = 0.8; ///< Seconds from seeing to acting.
    double errorRate = 0.25;
    std::minstd_rand random{7};

    bool errs() { return std::bernoulli_distribution(errorRate)(random); }
};

/// Whether the game is under way: past its opening, and not over.
bool isPlaying();

// Each of these starts with the game under way.

void playFindDiff(drive::Player& player, Skill& skill);
void playCardMemory(drive::Player& player, Skill& skill);
void playSorting(drive::Player& player, Skill& skill);
void playWhack(drive::Player& player, Skill& skill);
void playJump(drive::Player& player, Skill& skill);
void playBirdFly(drive::Player& player, Skill& skill);
void playFishing(drive::Player& player, Skill& skill);
void playBreakOut(drive::Player& player, Skill& skill);
void playJumpLadder(drive::Player& player, Skill& skill);

/// From the how-to-play page, or from a game's opening, through the game to its result page. Returns the
/// score.
int playMiniGame(drive::Player& player, Skill skill = {});
/// Leaves the result page by the button that goes on.
void leaveResult(drive::Player& player);

} // namespace way
