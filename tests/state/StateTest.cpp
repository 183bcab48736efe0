/*
 * Checks how the wallet, the hall's progress, the unlocked items and the play counter behave and
 * what they leave in the save, and what the catalogues list. The services are shared instances
 * over one store, so the order of calls within a test matters. Two tests open a second Store on
 * the same folder and compare all its values, which pins each key's spelling, its type and the
 * absence of other keys. Those comparisons hold only if the test began with an empty save.
 */
#include "engine/core/Notices.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"
#include "state/CoinService.h"
#include "state/DovirUpIAP.h"
#include "state/GameService.h"
#include "state/HallService.h"

#include <climits>
#include <gtest/gtest.h>

using namespace engine;

TEST(Balances, SpendsDownToZeroAndNoFurther) {
    CoinService& wallet = *CoinService::instance();
    EXPECT_FALSE(wallet.useDiamonds(20));
    // A refused payment writes nothing, not even a zero.
    EXPECT_FALSE(store().contains("PROJECT_GAME_DIAMOND"));

    store().setInt("PROJECT_GAME_DIAMOND", 20);
    // One more than the balance is refused whole; exactly the balance is accepted.
    EXPECT_FALSE(wallet.useDiamonds(21));
    EXPECT_TRUE(wallet.useDiamonds(20));
    EXPECT_EQ(wallet.getRemainDiamonds(), 0);
}

TEST(Balances, AddingStopsAtTheLargestInt) {
    CoinService::instance()->setCoins(INT_MAX - 10);
    // The plain sum would pass INT_MAX by 40, and signed overflow is undefined in C++, so the
    // credit has to stop at the limit.
    CoinService::instance()->addCoins(50);
    EXPECT_EQ(store().getInt("RemainCoins"), INT_MAX);
}

TEST(Balances, AnnouncedCoinsAreCreditedOnlyWhileListening) {
    const auto announce = [] { notices().post(kGetCoinsNotificationKey, make<CoinAmount>(50)); };
    announce();
    CoinService::instance()->startCoinsUpdateListenser();
    announce();
    // A notice without an amount, sent while the wallet listens, must add nothing. Of the three
    // announcements only the middle one counts, which leaves 50.
    notices().post(kGetCoinsNotificationKey);
    CoinService::instance()->stopCoinsUpdateListenser();
    announce();
    EXPECT_EQ(CoinService::instance()->getRemainCoins(), 50);
}

TEST(Progress, OnlyTheNewestLevelUnlocksAnother) {
    struct Case {
        int current, unlocked, unlockedAfter;
        bool celebrated;
    };
    HallService& hall = *HallService::instance();
    hall.setMaxSubLevel(12);
    int room = 0;
    // With 12 as the last level, finishing 0 or 11 when it is the newest unlocks the next.
    // Replaying 3 with 7 unlocked changes nothing, and finishing 12 has nothing left to unlock, so
    // it isn't celebrated.
    for (const Case& c :
         {Case{0, 0, 1, true}, Case{3, 7, 7, false}, Case{11, 11, 12, true}, Case{12, 12, 12, false}}) {
        // Unlocks are kept per main level, so a new number for each case keeps the earlier cases'
        // results out.
        hall.setCurrentMainLevel(++room);
        EXPECT_EQ(hall.getMaxUnlockSubLevel(), 0) << "each pet starts afresh";
        hall.setCurrentSubLevel(c.current);
        hall.setMaxUnlockSubLevel(c.unlocked);
        hall.setCurrentSubLevelUp();
        EXPECT_EQ(hall.getMaxUnlockSubLevel(), c.unlockedAfter) << room;
        EXPECT_EQ(hall.getIsMaxUnlockSubLevelFirstFinished(), c.celebrated) << room;
    }

    // The loop left the current main level at 4, which is now also the last and the newest, so the
    // cap applies to main levels too.
    hall.setMaxMainLevel(4);
    hall.setMaxUnlockMainLevel(4);
    hall.setCurrentMainLevelUp();
    EXPECT_EQ(hall.getMaxUnlockMainLevel(), 4);
    EXPECT_FALSE(hall.getIsMaxUnlockMainLevelFirstFinished());
}

TEST(Progress, LevelsAndUnlocksAreThereAfterARestart) {
    HallService& hall = *HallService::instance();
    hall.setMaxSubLevel(12);
    hall.setCurrentMainLevel(2);
    // No sub level was set, so this finishes level 0 and unlocks 1, under keys that end in the
    // main level's number, 2.
    hall.setCurrentSubLevelUp();
    DovirUpIAP::setDovirUpIAPScarf(5);
    DovirUpIAP::unlock(Care::Type::Biscuit, 2);
    // The query answers the reverse of the saved mark: false for the unlocked scarf 5, true for
    // scarf 4 and for dress 5, which shares only the number.
    EXPECT_FALSE(DovirUpIAP::isDovirUpIAPScarf(5));
    EXPECT_TRUE(DovirUpIAP::isDovirUpIAPScarf(4));
    EXPECT_TRUE(DovirUpIAP::isDovirUpIAPDress(5));

    // A new Store sees only what reached the folder, so this shows that the changes were written
    // without a separate save call. The maximum of 12 set above isn't among them.
    const Store restarted(saveFolder());
    EXPECT_EQ(restarted.values(), (Store::Values{{"CurrentMainLevel", std::int64_t{2}},
                                                 {"MaxUnlockSubLevel2", std::int64_t{1}},
                                                 {"SubLevelFirstFinished2", true},
                                                 {"KeySelectScarf_5", true},
                                                 {"KeySelectCake_2", true}}));
}

TEST(Progress, AFreshSaveStartsAtTheFirstHallLevelWithItsKeysAsBefore) {
    HallService& hall = *HallService::instance();
    EXPECT_EQ(hall.getCurrentLevel(), 1);
    EXPECT_EQ(hall.getMaxLevel(), 1);
    EXPECT_EQ(hall.getCoinsForUpgrade(), 60);
    EXPECT_EQ(hall.getCurrentMainLevel(), 0);
    EXPECT_TRUE(hall.getIsMaxUnlockMainLevelFirstFinished()) << "an old save without the mark celebrates";

    hall.setCurrentMainLevel(3);
    // The mark is written straight into the store, without an unlocked level beside it, to show
    // that the mark alone doesn't count as a celebration.
    store().set("SubLevelFirstFinished3", true);
    EXPECT_FALSE(hall.getIsMaxUnlockSubLevelFirstFinished()) << "nothing is unlocked in this pet room yet";

    hall.setCurrentSubLevel(4);
    hall.setCurrentLevel(5);
    hall.setMaxLevel(6);
    // After these two settings no price is left to pay, where the fresh save asked for 60.
    EXPECT_EQ(hall.getCoinsForUpgrade(), 0);
    GameService::instance()->addPlayGameNick();
    GameService::instance()->setOneUsedToolThroteVt(4, true);
    // The saved names don't follow the enum: Hat is stored under KeySelectHate, Accessory under
    // KeySelectAccessories and Clothes under KeySelectDress. Renaming a key would lose what
    // players have unlocked.
    DovirUpIAP::unlock(Decoration::Type::Hat, 0);
    DovirUpIAP::unlock(Decoration::Type::Accessory, 17);
    DovirUpIAP::unlock(Care::Type::Feeder, 1);
    DovirUpIAP::unlock(Care::Type::Toy, 11);
    DovirUpIAP::unlock(Care::Type::Cradle, 3);
    DovirUpIAP::unlock(Decoration::Type::Clothes, 2);
    CoinService::instance()->addCoins(7);
    EXPECT_TRUE(GameService::instance()->isOneUsedToolThroteVt(4));
    EXPECT_FALSE(GameService::instance()->isOneUsedToolThroteVt(3));

    const Store restarted(saveFolder());
    EXPECT_EQ(restarted.values(), (Store::Values{{"CurrentMainLevel", std::int64_t{3}},
                                                 {"SubLevelFirstFinished3", true},
                                                 {"SubLevelofMainLevel3", std::int64_t{4}},
                                                 {"CurrentHallLevel", std::int64_t{5}},
                                                 {"MaxHallLevel", std::int64_t{6}},
                                                 {"play_game_nick_num", std::int64_t{1}},
                                                 {"usedToolThroteVt4", true},
                                                 {"KeySelectHate_0", true},
                                                 {"KeySelectAccessories_17", true},
                                                 {"KeySelectFeeder_1", true},
                                                 {"KeySelectToy_11", true},
                                                 {"KeySelectCradle_3", true},
                                                 {"KeySelectDress_2", true},
                                                 {"RemainCoins", std::int64_t{7}}}));
}

TEST(Plays, EveryFourthAsksForARatingOnce) {
    GameService& game = *GameService::instance();
    for (int play = 1; play <= 9; ++play) {
        game.addPlayGameNick();
        // Asked after each of the nine plays, it says yes at the 4th and 8th only; the no at the
        // 5th shows that the earlier yes doesn't linger.
        EXPECT_EQ(game.takeRatingDue(), play % 4 == 0) << play;
    }
}

TEST(Catalogues, NumberTheirPicturesFromOne) {
    const GameService& game = *GameService::instance();
    const auto cradles = game.getCaresOfType(Care::Type::Cradle);
    ASSERT_EQ(cradles.size(), 12u);
    // The index counts from 0 and the picture's number from 1, so the last of twelve has index 11
    // and a picture ending in 12.
    EXPECT_EQ(cradles.back().index, 11);
    EXPECT_EQ(cradles.back().itemPicture, "yl_xzt_yl_yl_1a12.png");
    EXPECT_EQ(cradles.front().barIcon, "yl_sl_yl_yl_1.png");
    EXPECT_EQ(game.getDecorationsOfType(Decoration::Type::Hat).size(), 18u);
    // A number outside the types, below or above, gives an empty list rather than a read beyond
    // the table.
    EXPECT_TRUE(game.getCaresOfType(static_cast<Care::Type>(-1)).empty());
    EXPECT_TRUE(game.getCaresOfType(static_cast<Care::Type>(4)).empty());
    EXPECT_TRUE(game.getDecorationsOfType(static_cast<Decoration::Type>(4)).empty());

    const auto germs = game.getGarbagesOfType(GarbageInfo::GarbageType::Germ);
    ASSERT_EQ(germs.size(), 1u);
    EXPECT_EQ(germs[0].picture, "clean/clean_xj_1.png");
}
