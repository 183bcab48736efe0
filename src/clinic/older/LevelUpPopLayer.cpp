/*
 * Fills the price dialog with the current hall level, the next one and the cost of the step. The
 * constructor reads the level once and hands it to the helpers, so an open dialog does not follow
 * later changes. No tap handler is set here; the owner has to attach one to the OK button.
 */
#include "clinic/older/LevelUpPopLayer.h"

#include "engine/scene/CharMapLabel.h"
#include "engine/scene/PictureCache.h"
#include "state/HallService.h"

using namespace engine;

namespace {

/// Of the hall levels from 1.
constexpr std::string_view kLevelPictures[] = {"new/ui/ui_dt_tb_7.png", "new/ui/ui_dt_tb_5.png",
                                               "new/ui/ui_dt_tb_9.png", "new/ui/ui_dt_tb_11.png"};

void addLevel(Node* strip, int level, float across) {
    constexpr std::string_view kDigits = "new/ui/ui_lv_sz.png";
    const Size sheet = pictures().sizeOf(kDigits);
    addSprite(strip, "new/ui/ui_sjdjjm_lv.png", fraction(across - 0.15, 0.5), 1);
    // The sheet holds ten digits of equal width, starting with 0. A sheet 200 wide gives cells of
    // 20, and level 12 is drawn from the cells at 20 and 40.
    addAt(strip, CharMapLabel::create(std::to_string(level), kDigits, {sheet.width / 10, sheet.height}, '0'),
          fraction(across, 0.5), 1);
}

} // namespace

LevelUpPopLayer::LevelUpPopLayer() : PriceDialog("new/ui/ui_bjbd.png") {
    const int level = HallService::instance()->getCurrentLevel();
    addUpgradeButton();
    addSprite(frame(), "new/ui/ui_sjdjjm_unlock.png", fraction(0.5, 0.7), 1);
    addLevelStrip(level);
    addLevelPicture(level);
}

void LevelUpPopLayer::addUpgradeButton() {
    // The button has to come first, since the price and the coin are its children.
    addOKButton({"new/ui/ui_sjdjjm_levelup_1.png"}, fraction(0.5, 0.18));
    addLabel(getOKButton(), std::to_string(HallService::instance()->getCoinsForUpgrade()),
             {.size = 25, .font = "MicrosoftNewTaiLue-Bold"}, colors::white, fraction(0.6, 0.72));
    addSprite(getOKButton(), "new/ui/ui_jbd.png", fraction(0.4, 0.72))->setScale(1.3f);
}

void LevelUpPopLayer::addLevelStrip(int level) {
    auto* strip = addSprite(frame(), "new/ui/ui_jsjm_dkd.png", fraction(0.5, 0.87), 1);
    addLevel(strip, level, 0.35f);
    addSprite(strip, "new/ui/ui_sjdjjm_jt.png", kMiddle, 1);
    addLevel(strip, level + 1, 0.8f);
}

void LevelUpPopLayer::addLevelPicture(int level) {
    auto* mount = addSprite(frame(), "new/ui/ui_sjdjjm_dk.png", kMiddle, 1);
    // Levels start at 1 and the table at 0, so level 3 takes entry 2. A level outside the table
    // leaves the mount empty.
    if (level >= 1 && level <= std::ssize(kLevelPictures))
        addSprite(mount, kLevelPictures[level - 1], kMiddle);
}
