/*
 * Dresses a cell of the selection page. createIcon looks up the game's record and adds the
 * picture, then either the lock or the bonus badge, never both, so a locked game shows no bonus.
 * createMainIcon makes a sprite cell and hands it to createIcon.
 */
#include "minigames/frame/GameIcon.h"

#include "engine/action/Actions.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/MiniGameUi.h"

#include <fmt/core.h>

using namespace engine;

namespace MiniGame {
namespace {

constexpr Color kLockedShade{140, 140, 140};
constexpr float kDigitSpacing = -8 * vx::scale;

void addLock(Node* cell, Node* picture, int level) {
    auto* lock = addUiSprite(cell, "mini_ui_lvdx.png", Point{236, 64} * vx::scale);
    addNumber(lock, "mini_lv_", level, fraction(0.42, 0.2), Align::Center, kDigitSpacing);
    picture->setColor(kLockedShade);
    // A cell that is no Control still gets the lock and the shaded picture, but has nothing to
    // disable.
    if (auto* item = dynamic_cast<Control*>(cell)) {
        item->setEnabled(false);
        item->setColor(kLockedShade);
    }
}

void addBonus(Node* cell, int money, bool isNew) {
    auto* badge = addUiSprite(cell, "mini_ui_newbq.png", Point{226, 82} * vx::scale);
    // Hidden rather than left out, because the offer takes its place and size from the badge.
    badge->setVisible(isNew);
    auto* offer = addAt(cell, Node::create(), badge->position());
    offer->setSize(badge->size());
    offer->setAnchor(anchor::center);

    const bool diamonds = MiniGameData::getInstance()->isCalculationType(CalculationType::Diamond);
    addUiSprite(offer, diamonds ? "mg_ui_zs_1.png" : "mg_ui_jb_1.png", Point{96, 8} * vx::scale);
    auto* amount =
        addNumber(offer, "mini_ui_xsz_", money, Point{40, 8} * vx::scale, Align::Center, kDigitSpacing);
    // The pulse swells around the middle. One round lasts 0.9 seconds: 0.5 of rest, 0.1 of growing
    // and 0.3 of bouncing back.
    amount->setAnchor(anchor::center);
    amount->run(
        forever(sequence(delay(0.5f), scaleTo(0.1f, 1.3f), eased(ease::bounceOut, scaleTo(0.3f, 1)))));
}

} // namespace

void createIcon(Node* cell, int id, bool plain) {
    auto* picture = addUiSprite(cell, fmt::format("game{}.png", id), kMiddle);
    if (plain)
        return;
    const auto* catalogue = MiniGameData::getInstance();
    const auto record = catalogue->getMiniGameByID(id);
    // Reaching needLevel is enough: at level 5 a game that needs 5 is open, one that needs 6 is
    // locked.
    if (catalogue->getSetting().levelLockEnabled && catalogue->getCurrentLevel() < record.needLevel)
        addLock(cell, picture, record.needLevel);
    else if (record.offersFirstReward() || record.offersDayReward())
        addBonus(cell, record.firstRewardMoney, record.offersFirstReward() && record.playCount().get() <= 0);
}

Sprite* createMainIcon(int id, bool plain) {
    auto* cell = Sprite::create(MiniGameUtil::getUICommonPath("gbar1.png"));
    cell->setTag(id);
    createIcon(cell, id, plain);
    return cell;
}

} // namespace MiniGame
