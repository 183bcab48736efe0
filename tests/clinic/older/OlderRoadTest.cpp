/*
 * Walks through the choice of a pet, the choice of a play and the display's save button. Both
 * choices are confirmed with the same next button, and each is then read back from
 * GameSharedService once the following scene has opened.
 */
#include "engine/scene/PictureCache.h"
#include "state/GameSharedService.h"
#include "support/Play.h"

namespace {

constexpr std::string_view kNext = "ui_next_1.png";

TEST(PetChoice, TheLastTickedPetGoesOn) {
    Player player;
    for (const PetKind kind : kPetKinds) {
        player.open("VQ_SelectBaby");
        EXPECT_FALSE(shows(kNext));
        const std::string card = "ui_" + std::string(petWord(kind)) + "_1.png";
        // The lion is ticked first so that the next tap has to move the tick. For the lion itself
        // the same card is tapped twice and must stay ticked.
        player.tap("ui_lion_1.png");
        player.tap(card);
        player.wait(0.3);
        // One tick, at four fifths of its size, on the card's lower right.
        ASSERT_EQ(shownStartingWith("ui_xzg").size(), 1u);
        const engine::Rect tick = findPicture("ui_xzg.png")->box;
        const engine::Rect ticked = findPicture(card)->box;
        EXPECT_NEAR(tick.center().x, ticked.x + 0.73f * ticked.width, 0.5f);
        // Heights grow upwards, so a fifth of the height lies near the card's lower edge.
        EXPECT_NEAR(tick.center().y, ticked.y + 0.2f * ticked.height, 0.5f);
        EXPECT_FLOAT_EQ(tick.width, 0.8f * engine::pictures().sizeOf("ui_xzg.png").width);

        player.tap(kNext);
        player.until("VQ_SelectNursing", 0.5);
        EXPECT_EQ(GameSharedService::getGameInstance()->selectedPetKind, kind);
    }
}

TEST(NursingChoice, EachPlayLeadsToItsSceneAfterAPause) {
    Player player;
    const std::pair<std::string, std::string_view> plays[] = {{"care", "VQ_BabyCare"},
                                                              {"bath", "VQ_SpaScene"},
                                                              {"doctor", "VQ_BabyDoctor"},
                                                              {"dressup", "VQ_DressUp"}};
    // Counts along with the list, which must therefore keep the order of the saved numbers: care
    // is 1, bath 2, doctor 3 and dressup 4.
    int number = 0;
    for (const auto& [word, scene] : plays) {
        player.open("VQ_SelectNursing");
        player.tap("ui_" + word + "_1.png");
        player.tap(kNext);
        player.wait(0.2);
        // The scene has not changed after 0.2 seconds; it must do so within the next 0.5.
        EXPECT_TRUE(isScene("VQ_SelectNursing"));
        player.until(scene, 0.5);
        EXPECT_EQ(GameSharedService::getGameInstance()->selectedPlay, ++number);
    }
}

TEST(OlderDisplay, EachSaveGoesToTheAlbum) {
    Player player(withPixels());
    player.open("DisplayScene");
    player.tap("new/ui/ui_save_1.png");
    player.tap("new/ui/ui_save_1.png");
    EXPECT_EQ(player.host().countOf("saveToAlbumWithFile"), 2);
}

} // namespace
