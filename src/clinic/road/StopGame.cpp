#include "clinic/road/StopGame.h"

#include "clinic/road/NurseNode.h"
#include "clinic/road/WorkPlaceRooms.h"
#include "engine/scene/Director.h"
#include "minigames/frame/MiniGameReminder.h"
#include "minigames/frame/MiniGameService.h"
#include "state/HallService.h"

using namespace engine;

namespace {

/// The result page reports this when the player leaves it.
void finishStop(MiniGamePropInfo*, bool reached) {
    MiniGameService::getInstance()->propInfo = nullptr;
    if (reached)
        HallService::instance()->setCurrentSubLevelUp();
}

void playMiniGameWithTargetMode(int gameId, int target) {
    auto* nurse = NurseNode::create();
    nurse->setWord(std::to_string(target));
    nurse->nurseShow();

    auto* games = MiniGameService::getInstance();
    games->propInfo = MiniGamePropInfo::create();
    games->propInfo->setCallbackEvent(finishStop);
    games->setGlobleGameId(gameId);
    games->setTargetScore(target);
    director().pushScene(MiniGameReminder::scene(gameId, true, nurse));
}

} // namespace

void playStopGame(int stop) {
    // The cat has the first six levels, and the other pets share the next six.
    const int level = stop + 1 + (HallService::instance()->getCurrentMainLevel() > 1 ? kStopCount : 0);
    auto* games = MiniGameService::getInstance();
    playMiniGameWithTargetMode(games->getMiniGameIdByLevel(level), games->getMiniGameTargetByLevel(level));
}
