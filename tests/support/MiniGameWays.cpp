/*
 * Takes a mini game from its opening to its result page, handing the play itself to the function
 * that `kPlayers` holds for the running game's id. `playMiniGame` goes by what shows, so it can
 * begin on the how-to-play page or after it, and `leaveResult` follows it.
 */
#include "support/MiniGameWays.h"

#include "minigames/frame/MiniGameLayer.h"
#include "minigames/frame/MiniGameService.h"

using namespace drive;

namespace way {
namespace {

constexpr auto ui = MiniGameUtil::getUICommonPath;

const std::map<int, void (*)(Player&, Skill&)> kPlayers{
    {gameId::kFindDiff, playFindDiff},
    {gameId::kCardMemory, playCardMemory},
    {gameId::kSorting, playSorting},
    {gameId::kWhack, playWhack},
    {gameId::kJump, playJump},
    {gameId::kBirdFly, playBirdFly},
    {gameId::kFishing, playFishing},
    {gameId::kBreakOut, playBreakOut},
    {gameId::kJumpLadder, playJumpLadder},
};

} // namespace

bool isPlaying() {
    const auto* game = findNode<MiniGameLayer>();
    return game && game->isPlaying();
}

int playMiniGame(Player& player, Skill skill) {
    if (shows(ui("start.png")))
        player.tap(ui("start.png"));
    player.untilShown(ui("pause1.png"));
    if (shows(ui("shouzhi1.png")) || shows(ui("shouzhi2.png")))
        player.tap({160, 240});
    player.waitFor(isPlaying);
    // An id with no entry makes `at` throw. `skill` is this call's own copy, so the default seed
    // starts the same random sequence each time.
    kPlayers.at(MiniGameService::getInstance()->getGlobleGameId())(player, skill);

    // The button has to be there and more than 120 wide before it is tapped.
    player.waitFor([] { return findPicture(ui("ok1.png")).value_or(Shown{}).box.width > 120; });
    player.tap(ui("ok1.png"));
    player.wait(0.6);
    return findNode<MiniGameLayer>()->score();
}

void leaveResult(Player& player) {
    player.tap(ui(shows(ui("rdone1.png")) ? "rdone1.png" : "quit1.png"));
    player.step();
}

} // namespace way
