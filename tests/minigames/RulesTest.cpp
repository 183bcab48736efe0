// The rules that need no screen: the tables, the payout and the waves.
#include "minigames/frame/CSV.h"
#include "minigames/frame/Draws.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/MiniGameService.h"
#include "minigames/frame/MiniGameUtil.h"
#include "minigames/whack/Waves.h"

#include "engine/core/Clock.h"
#include "support/LoggedErrors.h"
#include "support/Play.h"

#include <deque>
#include <map>
#include <numeric>

using MiniGame::CSV;
using MiniGame::Value;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Fills the one shared instance and returns a reference to it, so a second call also changes what
// an earlier reference shows. Check the first table before loading the next.
MiniGameData& load(std::string_view table, MiniGameSetting setting = {}) {
    MiniGameData::getInstance()->initGame(CSV("").parse(table), setting);
    return *MiniGameData::getInstance();
}

} // namespace

TEST(Csv, ReadsQuotesShortRowsAndEveryLineEnd) {
    CSV csv("");
    // The first field opens with a quote, holds a doubled quote and a comma, closes, and then runs
    // on with a bare z. The blank line makes no row, the row "1" leaves two columns out, and the
    // last quote is never closed.
    auto rows = csv.parse("a,b,c\r\n\"x\"\"y,\"z,2,\n\n1\n\"open,to the end");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["a"].asString(), "x\"y,z");
    EXPECT_EQ(rows[0]["b"].asInt(), 2);
    // The short row still has column c, as an empty string.
    EXPECT_EQ(rows[1].at("c").asString(), "");
    // Here the header counts as row 0, so the third data row is row 3; a row past the end gives an
    // empty string.
    EXPECT_EQ(csv.getData(3, 0), "open,to the end");
    EXPECT_EQ(csv.getData(4, 0), "");
}

TEST(Csv, ValuesConvertCompareAndDescribeThemselves) {
    EXPECT_EQ(Value("12.9 apples").asInt(), 12);
    // Decimals are cut after the seventh, not rounded, which would give 0.1234568.
    EXPECT_EQ(Value("0.123456789").asDouble(), 0.1234567);
    EXPECT_EQ(Value(1.5f).asString(), "1.5000000");
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_TRUE(Value("yes").asBool());
    EXPECT_FALSE(Value(0.f).asBool());
    // The type takes part in the comparison, so the number 1 and true differ.
    EXPECT_NE(Value(1), Value(true));

    Value tree;
    tree.asValueMap()["list"].asValueVector().emplace_back(7);
    EXPECT_EQ(tree.getDescription(), "\n{\n\tlist: \n\t[\n\t\t0: 7\n\t]\n}\n");
}

TEST(Catalogue, ListsTheVisibleGamesInOrderAndLetsLaterColumnsWin) {
    const auto& games = load("order,gameId,visible,maxDiamond,maxBonus,dayFirstRewardDivided\n"
                             "3,1,1,5,9,0.5\n1,4,1,5,9,1.5\n2,2,,5,9,\n0,13,1,5,9,\n");
    // By order the rows run 13, 4, 2, 1. Game 2 drops out because its visible cell is empty, and
    // game 13, though visible, has only the undefined key checked below.
    EXPECT_THAT(games.getGameSortList(), ElementsAre(4, 1));
    // Both money columns are filled, with 5 and 9, and maxBonus stands further right.
    EXPECT_EQ(games.getMiniGameByID(1).getMaxMoney(), 9);
    // The table has no column for the target, so 10 is the default.
    EXPECT_EQ(games.getMiniGameByID(1).targetScore, 10);
    // A multiplier under 1 is raised to 1, so 0.5 can't shrink a payout, while 1.5 is kept.
    EXPECT_EQ(games.getMiniGameByID(1).dayFirstRewardDivided, 1);
    EXPECT_EQ(games.getMiniGameByID(4).dayFirstRewardDivided, 1.5f);
    EXPECT_EQ(games.getMiniGameByID(13).key, "mini_game_undefined_key");
    const LoggedErrors errors;
    // This reloads the instance that games refers to, so it has to come last. Without the order
    // column nothing is listed.
    EXPECT_THAT(load("gameId,visible\n1,1\n").getGameSortList(), IsEmpty());
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("the table needs the columns gameId and order")));
}

TEST(Payout, IsAShareOfTheMostAndNeverNegative) {
    const struct {
        // The share is cut to a whole number: 20 * 19 / 40 is 9.5 and pays 9. A score over the
        // most pays the full 20, and with a most of 0 a score of 0 pays nothing while any above it
        // here pays all, without a division by zero.
        int maxScore, score, money;
    } cases[] = {{40, 0, 0}, {40, 19, 9}, {40, 40, 20}, {40, 900, 20}, {40, -5, 0}, {0, 0, 0}, {0, 7, 20}};
    for (const auto [maxScore, score, money] : cases)
        EXPECT_EQ((MiniGameBean{.maxDiamond = 20, .maxScore = maxScore}.moneyFor(score)), money) << score;
}

TEST(Payout, AddsTheFirstRewardOnceAndMultipliesOnceADay) {
    engine::wallclock::set(1'800'000'000);
    const auto game =
        load("order,gameId,firstRewardBonus,firstRewardTarget,dayFirstRewardDivided\n1,1,5,10,2.5\n",
             {.firstRewardEnabled = true, .dayFirstEnabled = true})
            .getMiniGameByID(1);
    // The score of 10 just meets the target, so the first claim pays 3 + 5 and leaves the day's
    // multiplier unused. The second pays 3 * 2.5 = 7.5, cut to 7, and the third the plain 3.
    EXPECT_EQ(game.claimBonus(10, 3), 8);
    EXPECT_EQ(game.claimBonus(10, 3), 7);
    EXPECT_EQ(game.claimBonus(10, 3), 3);
    // A whole day always changes the date, whatever hour the clock was set to; the multiplier
    // returns but the first reward doesn't.
    engine::wallclock::advance(24 * 3600);
    EXPECT_EQ(game.claimBonus(10, 3), 7);
}

TEST(Levels, BeyondTheTableRepeatItsSecondHalf) {
    Player player;
    player.launch();
    auto* service = MiniGameService::getInstance();
    const auto& levels = service->getMiniLevelInfo();
    ASSERT_EQ(levels.size(), 12u);
    // Level 13 takes its target from the seventh of the twelve rows, and level 18 from the sixth.
    EXPECT_EQ(service->getMiniGameTargetByLevel(13), levels[6].target);
    EXPECT_EQ(service->getMiniGameTargetByLevel(18), levels[5].target);
    EXPECT_EQ(service->getMiniGameIdByLevel(0), 0);
}

TEST(Levels, WithoutATableAreLeftAsTheyAre) {
    const LoggedErrors errors;
    // No player is launched here, so the table is still empty: a level comes back unchanged and
    // its game is 0.
    auto* service = MiniGameService::getInstance();
    ASSERT_THAT(service->getMiniLevelInfo(), IsEmpty());
    EXPECT_EQ(service->getLastLevel(5), 5);
    EXPECT_EQ(service->getMiniGameIdByLevel(5), 0);
    // Each alone would pass on an empty log, so the test also asks for at least one line. How
    // often the file is tried is left open.
    EXPECT_THAT(errors.lines, AllOf(testing::Not(IsEmpty()), Each("cannot read GameData/MiniLevelInfo.csv")));
}

TEST(RandomInts, ComeBackEvenWhenTheRangeIsEmpty) {
    // A reversed range gives its first bound. A range that starts below zero gives 0 and not a
    // draw, which from -48 to 0 would be 0 only once in 49 times.
    EXPECT_EQ(createRandomInt(5, 2), 5);
    EXPECT_EQ(createRandomInt(-4, -2), 0);
    EXPECT_EQ(createRandomInt(-48, 0), 0);
}

TEST(RandomInts, DistinctDrawsStopWhenTheRangeRunsOut) {
    const auto sorted = [](std::vector<int> numbers) {
        std::ranges::sort(numbers);
        return numbers;
    };
    // The order is random, hence the sorting. Nine draws from three numbers return each once, and
    // numbers below zero are left out, so -2 to 1 yields only 0 and 1.
    EXPECT_THAT(sorted(drawDistinct(9, 4, 6)), ElementsAre(4, 5, 6));
    EXPECT_THAT(sorted(drawDistinct(5, -2, 1)), ElementsAre(0, 1));
    EXPECT_THAT(drawDistinct(4, 5, 2), ElementsAre(5));
    EXPECT_THAT(drawDistinct(0, 1, 3), IsEmpty());
}

TEST(Waves, StayWithinTheirSizeAndBringClocksAndBombsOnlyInTheirBands) {
    using enum whack::Kind;
    int clocks = 0, bombs = 0;
    for (int game = 0; game < 500; ++game) {
        // Each game needs its own object, because it remembers from wave to wave what it has
        // already brought.
        whack::Waves waves;
        for (double time = 0.2; time < 60; time += 1.2) {
            const int second = static_cast<int>(time);
            const auto wave = waves.next(second);
            // Checked before the sum, in which a negative count could hide one that is too large.
            ASSERT_THAT(wave.counts, testing::Each(testing::Ge(0)));
            ASSERT_LE(std::accumulate(wave.counts.begin(), wave.counts.end(), 0), 4);
            ASSERT_TRUE(wave[Bomb] == 0 || second >= 26);
            ASSERT_TRUE(wave[Clock] == 0 || (second >= 16 && second <= 25) || (second >= 36 && second <= 45));
            clocks += wave[Clock];
            bombs += wave[Bomb];
        }
    }
    // Two clocks a game make 1000 over the 500 games, with 25 either way for chance.
    EXPECT_NEAR(clocks, 2 * 500, 25);
    EXPECT_GT(bombs, 5 * 500);
}

// Each row is the first wave at those seconds, with the draws that it takes from each range in turn; a range
// without numbers gives 0. So the first seconds allow three double coins, and seconds 36 to 45 a clock and
// two bombs and no armoured coin. At second 6 a group of three holds the one double coin then due below 40,
// and one of each coin from 40.
TEST(Waves, ComeAsTheirTableSaysAtTheEdgesOfTheirDraws) {
    // The numbers drawn from each range, in turn.
    const auto scripted = [](std::map<int, std::deque<int>>& draws) {
        // The argument is the size of the range, 1000 or 100, and picks the queue. The map is
        // captured by reference and used up by the draws, so it must outlive the waves.
        return whack::Waves([&draws](int count) {
            auto& numbers = draws[count];
            if (numbers.empty())
                return 0;
            const int number = numbers.front();
            numbers.pop_front();
            return number;
        });
    };
    // Each holds a single one at its own index in counts, so sums spell out a wave: 2 * s + c + b
    // is {2, 0, 0, 1, 1}.
    constexpr whack::Wave s{{1}}, d{{0, 1}}, a{{0, 0, 1}}, c{{0, 0, 0, 1}}, b{{0, 0, 0, 0, 1}};
    // The rows come in pairs on either side of a limit. In second 1 a draw of 649 brings one coin
    // and 650 two; for the pair, 49 gives one of each, while 50 leads to a second draw, where 29
    // gives two doubles and 30 two singles.
    const struct {
        int seconds;
        std::vector<int> permille, percent;
        whack::Wave wave;
    } cases[] = {
        {1, {649}, {49}, d},          {1, {649}, {50}, s},         {1, {650}, {49}, s + d},
        {1, {650}, {50, 29}, 2 * d},  {1, {650}, {50, 30}, 2 * s}, {36, {435}, {49}, 2 * s + c + b},
        {36, {436}, {49}, s + c + b}, {6, {350}, {39}, 2 * s + d}, {6, {350}, {40}, s + d + a},
    };
    for (const auto& [seconds, permille, percent, wave] : cases) {
        std::map<int, std::deque<int>> draws{{1000, {permille.begin(), permille.end()}},
                                             {100, {percent.begin(), percent.end()}}};
        whack::Waves waves = scripted(draws);
        EXPECT_EQ(waves.next(seconds).counts, wave.counts)
            << seconds << " s, " << permille[0] << ", " << percent[0];
    }

    // Seconds 6 to 15 bring one armoured coin; once it has come, a single wave is never armoured again.
    std::map<int, std::deque<int>> draws{{1000, {700, 700}}, {100, {40, 40}}};
    // Both calls draw 700 and then 40, so only what the object remembers can make their results
    // differ.
    whack::Waves waves = scripted(draws);
    EXPECT_EQ(waves.next(6).counts, a.counts);
    EXPECT_EQ(waves.next(6).counts, d.counts);

    // With one double coin and one armoured coin left and none due, a group of three brings one of each.
    std::map<int, std::deque<int>> later{{1000, {700, 700, 350}}, {100, {0, 0, 0}}};
    // The first two calls each draw 700 and 0 and use up a double coin; the third draws 350, which
    // makes the group.
    whack::Waves third = scripted(later);
    EXPECT_EQ(third.next(6).counts, d.counts);
    EXPECT_EQ(third.next(6).counts, d.counts);
    EXPECT_EQ(third.next(6).counts, (s + d + a).counts);
}
