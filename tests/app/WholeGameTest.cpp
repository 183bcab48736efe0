// From an empty save to the end of the tiger's last room, as a child would play it.
#include "app/Stress.h"
#include "drive/Json.h"
#include "engine/io/SaveFolder.h"
#include "engine/scene/Texture.h"
#include "sticker/data/StickersService.h"
#include "support/WholeWay.h"

#include <filesystem>
#include <malloc.h>
#include <numeric>

using namespace engine;

namespace {

// What a visit to each room must pay, in the order of the road. They add up to 720 coins for a
// pet, so 2880 for the four pets.
constexpr int kRoomCoins[] = {100, 100, 120, 80, 120, 120, 80};
constexpr int kCoinsPerPet = std::accumulate(std::begin(kRoomCoins), std::end(kRoomCoins), 0);
constexpr int kLockedTools = 5;
constexpr int kPackagesAtStart = 3;

// Visits the rooms in turn, with a stop won between one room and the next. The counter goes up
// before it is checked, so the last room has no stop after it: seven rooms give six stops.
void playRoad(Player& player, PetKind pet, bool withStops) {
    way::choosePet(player, pet);
    for (int room = 0; const int coins : kRoomCoins) {
        SCOPED_TRACE(testing::Message() << "pet " << static_cast<int>(pet) << ", room " << room);
        EXPECT_EQ(way::visitRoom(player, room), coins);
        if (++room < std::ssize(kRoomCoins) && withStops)
            way::winStop(player);
    }
}

/// What is shown and stored, with every file of the save folder.
std::string finalState(Player& player) {
    // The files are read back from disk below, so what is still waiting to be written has to go
    // out first.
    saveFolder().flush();
    // A folder is listed in no set order; sorting the paths lets two equal folders give equal
    // text.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(saveFolder().pathOf("")))
        if (entry.is_regular_file())
            files.insert(entry.path());
    std::string state = describe(player);
    for (const auto& file : files)
        state += file.filename().string() + '\n' + Disk::read(file.string()).value_or("");
    return state;
}

std::string playEverything() {
    Player player({.seed = 5});
    way::winDiamonds(player, kLockedTools * 20);
    way::startGame(player);
    for (const PetKind pet : {PetKind::Cat, PetKind::Dog, PetKind::Lion, PetKind::Tiger})
        playRoad(player, pet, true);

    player.until("NewMapScene");
    EXPECT_EQ(store().getInt("RemainCoins"), 4 * kCoinsPerPet);
    EXPECT_EQ(store().getInt("MaxUnlockSubLevel4"), 12);
    EXPECT_EQ(player.host().countOf("showVideoOnly"), 0);
    int packages = 0; // Counting them all would write the count down.
    for (const int rarity : Sticker::kRarities)
        packages += Sticker::service().getUsrCardpackageByRare(rarity)->count;
    // 3 at the start and 6 stops for each of 4 pets make 27.
    EXPECT_EQ(packages, kPackagesAtStart + 4 * 6) << "one a stop";
    for (const char* tool : {"Blower", "runFu", "zhenguan", "xindiantu", "naodian"})
        EXPECT_EQ(store().getInt(tool), 1) << tool;
    return finalState(player);
}

} // namespace

TEST(WholeGame, IsPlayedToItsEndAndAlikeForOneSeed) {
    auto& twinState = shared<std::size_t>();
    // Both processes play with the same seed. The twin hands back a hash because a plain number
    // fits in shared memory, while a string's text would stay in the twin's own heap.
    const pid_t twin = startProcess([&] { twinState = std::hash<std::string>{}(playEverything()); });
    const std::size_t state = std::hash<std::string>{}(playEverything());
    // Stays -1 if the wait itself fails, which then counts as a failed twin. The twin's number is
    // compared only after the wait, when it has been written.
    int status = -1;
    waitpid(twin, &status, 0);
    EXPECT_EQ(status, 0) << "the twin failed";
    EXPECT_EQ(state, twinState);
}

TEST(WholeGame, TakesNoMoreMemoryLapAfterLap) {
    Player player;
    way::startGame(player);
    const auto lap = [&](bool first) {
        playRoad(player, PetKind::Cat, first);
        player.wait(10);
        player.host().takeCalls();
        player.takeSounds();
        // Under the sanitizer the heap reads as empty, and leaks are reported instead.
        const auto heap = mallinfo2();
        return std::array<double, 3>{1. * (heap.uordblks + heap.hblkhd), 1. * Texture::totalBytes(),
                                     1. * Object::liveCount()};
    };
    // The first lap sets the mark, so what is loaded once and then kept does not count as growth.
    // If stressSize gives 3, two more laps follow.
    const auto afterOne = lap(true);
    auto afterAll = afterOne;
    for (int laps = 1; laps < stressSize(3, 10); ++laps)
        afterAll = lap(false);
    for (std::size_t i = 0; i < afterOne.size(); ++i) {
        std::printf("%s: %.0f, then %.0f\n", std::array{"heap", "textures", "objects"}[i], afterOne[i],
                    afterAll[i]);
        // Only the last lap is held against the first, with 5% to spare: 1000 objects may become
        // 1050.
        EXPECT_LE(afterAll[i], afterOne[i] * 1.05);
    }
}
