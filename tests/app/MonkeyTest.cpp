// Random events, spread over everything that `drive` opens. Nothing may crash, hang, or load what the package
// lacks.
#include "drive/Monkey.h"
#include "app/Stress.h"
#include "drive/Opener.h"

using namespace engine;

namespace {

/// A monkey soon finds the way out, so it is put back this often.
constexpr int kEventsPerVisit = 250;

class Monkeys : public testing::TestWithParam<int> {};

} // namespace

TEST_P(Monkeys, CannotBreak) {
    const Opener& opener = allOpeners()[GetParam()];
    const int events = stressSize(kEventsPerVisit, 1 + 1'000'000 / static_cast<int>(allOpeners().size()));
    const auto seed = static_cast<unsigned>(GetParam());
    Player player({.frameSize = kFrameSizes[seed % std::size(kFrameSizes)], .seed = seed});
    Monkey monkey(player, seed);
    player.launch();
    for (int visit = 0; visit * kEventsPerVisit < events; ++visit) {
        SCOPED_TRACE(visit);
        const bool wellOff = visit % 2 == 0;
        store().setInt("RemainCoins", wellOff ? 5000 : 0);
        store().setInt("PROJECT_GAME_DIAMOND", wellOff ? 100 : 0);
        for (const char* question : {"isRewardedVideoReady", "isVideoOnlyReady"})
            player.host().answer(question, wellOff);
        player.open("VQ_GameStart");
        player.open(opener.name);
        monkey.play(kEventsPerVisit);
        player.host().takeCalls();
        player.takeSounds();
    }
}

INSTANTIATE_TEST_SUITE_P(Stress, Monkeys, testing::Range(0, static_cast<int>(allOpeners().size())),
                         [](const auto& test) { return std::string(allOpeners()[test.param].name); });
