// Damaged saves, a killed process and a full disk.
#include "app/Stress.h"
#include "drive/Monkey.h"
#include "engine/io/SaveFolder.h"
#include "sticker/data/StickersService.h"
#include "support/WholeWay.h"

#include <atomic>
#include <filesystem>
#include <fmt/core.h>
#include <linux/capability.h>
#include <set>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The cases are spread over this many tests, which run side by side.
constexpr int kShares = 4;

constexpr std::string_view kFiles[] = {Store::kFileName, "usrcardpackage.plist", "usrstickers.plist",
                                       "usrphotopaper.plist", "usr.plist"};
constexpr std::string_view kProgress[] = {
    "RemainCoins",        "PROJECT_GAME_DIAMOND", "CurrentMainLevel",
    "MaxUnlockMainLevel", "MaxUnlockSubLevel1",   "SubLevelofMainLevel1",
    "CurrentHallLevel",   "play_game_nick_num",   "zhenguan"};

/// What the player owns, as a hash for each file.
using Belongings = std::array<std::size_t, std::size(kFiles)>;

/// Leaves out the progress key `wild`, if there is one.
Belongings belongings(std::string_view wild = {}) {
    std::array<std::string, std::size(kFiles)> texts;
    for (const auto key : kProgress)
        if (key != wild)
            texts[0] += fmt::format("{} ", store().getInt(key));
    auto& book = Sticker::service();
    for (int rarity = 0; rarity < 3; ++rarity)
        texts[1] += fmt::format("{} ", book.getUsrCardpackageByRare(rarity)->count);
    for (const auto& [id, sticker] : book.getAllUsrStickers())
        texts[2] += fmt::format("{}:{} ", id, sticker.count);
    for (const auto& [id, page] : book.getAllUsrPhotoPaper())
        texts[3] += fmt::format("{}:{} ", id, page.restId.size());
    if (const auto* user = book.getUsrInfoByUsrName(Sticker::kUserName))
        texts[4] = fmt::format("{} {} {} {}", user->freeTimes, user->dataTime, user->cardpackagenums,
                               user->usrstickersnums);
    Belongings hashes;
    std::ranges::transform(texts, hashes.begin(), std::hash<std::string>{});
    return hashes;
}

PlayerOptions savingTo(const fs::path& folder) {
    return {.saveFolder = folder};
}

/// What can be paid, and what it buys.
struct Wallet {
    int coins, diamonds, packages, stickers;
};

Wallet wallet() {
    const auto& book = Sticker::service();
    Wallet owned{store().getInt("RemainCoins"), store().getInt("PROJECT_GAME_DIAMOND"), 0, 0};
    for (const int rarity : Sticker::kRarities)
        owned.packages += book.getUsrCardpackageByRare(rarity)->count;
    for (const auto& [id, sticker] : book.getAllUsrStickers())
        owned.stickers += sticker.count;
    return owned;
}

/// Presses the rightmost of the buttons that show the picture, once they have come to rest.
void pressRightmost(Player& player, std::string_view picture) {
    player.untilShown(picture);
    player.wait(0.8);
    player.tap(
        std::ranges::max(shownStartingWith(picture), {}, [](const Shown& button) { return button.box.x; }));
    player.wait(0.6);
}

/// Earns diamonds by play and coins by exchange, then buys packages and opens them.
void spend(Player& player) {
    way::winDiamonds(player, store().getInt("PROJECT_GAME_DIAMOND") + 1);
    way::startGame(player);
    pressRightmost(player, "new/ui/jia1.png"); // The coins' counter is on the right.
    pressRightmost(player, "new/ui/ui_un_9.png");
    Monkey monkey(player, 3);
    for (int round = 0; round < 3; ++round) {
        for (const auto screen : {"STKMoreScene", "StartScene"}) {
            player.open(screen);
            player.wait(0.6);
            monkey.play(25);
        }
    }
}

class Saves : public testing::TestWithParam<int> {
protected:
    Saves() {
        const auto fill = [this] {
            Player player(savingTo(sound));
            for (const auto key : kProgress)
                store().setInt(key, key.starts_with("Remain") || key.starts_with("PROJECT") ? 3000 : 1);
            player.launch();
            for (int id = 200; id < 230; ++id)
                Sticker::service().setSaveUsrStickersById(id);
            Sticker::service().setUsrCardpackageCountByRare(2, 9);
            Sticker::service().stickOnPage(Sticker::service().getPhotoPaperIdByStickersId(200), 200);
            for (std::size_t key = 0; key < std::size(kProgress); ++key)
                owned[key] = belongings(kProgress[key]);
        };
        EXPECT_TRUE(succeedsInProcess(fill));
    }
    ~Saves() override { fs::remove_all(root); }

    void startFromSoundSave() const {
        fs::remove_all(folder);
        fs::copy(sound, folder, fs::copy_options::recursive);
    }

    std::size_t below(std::size_t count) { return random() % count; }

    /// Answers whether the damage is of a kind that any reader must notice.
    bool damage(const fs::path& file) {
        constexpr const char* kWild[] = {"<string>-1</string>", "<string>2147483647</string>",
                                         "<real>1e99</real>", "<string>cat</string>", "<dict/>"};
        std::string bytes = Disk::read(file).value_or(" ");
        const auto kind = below(4);
        if (kind == 0)
            return fs::remove(file), true;
        if (kind == 1)
            bytes.resize(below(bytes.size() / 2 + 1));
        for (std::size_t flips = kind == 2 ? 1 + below(8) : 0; flips > 0; --flips)
            bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
        if (const auto at = bytes.find("<string>", below(bytes.size() + 1)); kind == 3 && at != bytes.npos)
            if (const auto end = bytes.find("</string>", at); end != bytes.npos)
                bytes.replace(at, end + 9 - at, kWild[below(std::size(kWild))]);
        Disk().write(file, bytes);
        return kind == 1;
    }

    /// Gives a progress key a wild value, in a store that is sound, and returns the key's place.
    std::size_t giveWildValue() {
        const Store::Value kWild[] = {std::int64_t{-1},
                                      std::int64_t{2147483647},
                                      std::int64_t{-2147483648},
                                      std::int64_t{13},
                                      1e30,
                                      true,
                                      std::string("cat")};
        const std::size_t key = below(std::size(kProgress));
        store().set(kProgress[key], kWild[below(std::size(kWild))]);
        return key;
    }

    const fs::path root = fs::temp_directory_path() / fmt::format("pet-clinic-stress-{}", getpid());
    const fs::path sound = root / "sound", folder = root / "played";
    /// All that the sound save holds but each progress key in turn.
    std::array<Belongings, std::size(kProgress)>& owned =
        shared<std::array<Belongings, std::size(kProgress)>>();
    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

} // namespace

TEST_P(Saves, ThatAreDamagedStartAndKeepAllThatWasNot) {
    for (int attempt = 0; attempt < stressSize(40, 1000) / kShares; ++attempt) {
        startFromSoundSave();
        std::array<bool, std::size(kFiles)> mayDiffer{};
        const std::size_t file = below(std::size(kFiles));
        const fs::path path = folder / kFiles[file];
        // Only the store has checksums, so a changed number elsewhere is taken for true.
        mayDiffer[file] = !damage(path) && file != 0;
        if (below(4) == 0) {
            damage(path.string() + ".good");
            mayDiffer[file] = true;
        }
        const auto play = [&] {
            Player player(savingTo(folder));
            const std::size_t wild = giveWildValue();
            player.launch();
            const Belongings kept = belongings(kProgress[wild]);
            for (std::size_t i = 0; i < kept.size(); ++i)
                EXPECT_TRUE(mayDiffer[i] || kept[i] == owned[wild][i]) << kFiles[i];
            way::startGame(player);
            Monkey(player, attempt).play(120);
        };
        ASSERT_TRUE(succeedsInProcess(play)) << "attempt " << attempt << ", " << kFiles[file];
    }
}

// A play is repeatable, so one whole run tells what the player owns after each frame. A killed run must leave
// what was owned after its last whole frame, or after the one that it died in.
TEST_P(Saves, OfAKilledGameAreThoseOfOneWholeFrame) {
    struct Record {
        std::array<Belongings, 40000> frames;
        std::array<Wallet, 40000> wallets;
        std::atomic<std::size_t> count;
        int diskOperations;
    };
    auto& whole = shared<Record>();
    auto& killed = shared<Record>();
    const auto run = [this](Record& record, int fatalOperation) {
        Player player(savingTo(folder));
        player.launch();
        record.frames[0] = belongings();
        record.wallets[0] = wallet();
        record.count = 1;
        saveFolder().disk().setGate(
            [&] { return ++record.diskOperations != fatalOperation || raise(SIGKILL); });
        player.afterEachStep = [&] {
            record.frames.at(record.count) = belongings();
            record.wallets[record.count] = wallet();
            ++record.count;
        };
        spend(player);
    };
    startFromSoundSave();
    ASSERT_TRUE(succeedsInProcess([&] { run(whole, 0); }));
    // Whatever is paid for is received in the same frame, so that no kill can come between.
    std::set<std::string_view> done;
    for (std::size_t frame = 1; frame < whole.count; ++frame) {
        const Wallet &before = whole.wallets[frame - 1], &after = whole.wallets[frame];
        const bool paid = after.coins < before.coins || after.diamonds < before.diamonds;
        if (after.diamonds > before.diamonds)
            done.insert("earns by play");
        if (after.coins > before.coins && after.diamonds < before.diamonds)
            done.insert("exchanges");
        if (after.packages > before.packages && paid)
            done.insert("buys");
        if (after.stickers > before.stickers && after.packages < before.packages)
            done.insert("opens");
        EXPECT_TRUE(!paid || after.coins > before.coins || after.packages > before.packages)
            << "frame " << frame;
        EXPECT_TRUE(after.packages >= before.packages || after.stickers > before.stickers)
            << "frame " << frame;
    }
    EXPECT_THAT(done, testing::ElementsAre("buys", "earns by play", "exchanges", "opens"));

    for (int attempt = 0; attempt < stressSize(12, 200) / kShares; ++attempt) {
        startFromSoundSave();
        killed.count = 0;
        killed.diskOperations = 0;
        // Two of three die inside a commit, where the harm would be done.
        const bool inCommit = attempt % 3 != 0;
        const int fatalOperation = inCommit ? 1 + static_cast<int>(below(whole.diskOperations)) : 0;
        const std::size_t fatalFrame = 1 + below(whole.count - 1);
        const pid_t game = startProcess([&] { run(killed, fatalOperation); });
        while (waitpid(game, nullptr, WNOHANG) == 0) {
            if (!inCommit && killed.count >= fatalFrame)
                kill(game, SIGKILL);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        const auto check = [&] {
            Player player(savingTo(folder));
            player.launch();
            EXPECT_THAT(belongings(),
                        testing::AnyOf(whole.frames[killed.count - 1], whole.frames[killed.count]));
        };
        ASSERT_TRUE(succeedsInProcess(check)) << "attempt " << attempt;
    }
}

INSTANTIATE_TEST_SUITE_P(Stress, Saves, testing::Range(0, kShares));

TEST(FullDisk, DoesNotStopPlayAndIsWrittenOnceThereIsRoom) {
    Player player;
    bool full = true;
    saveFolder().disk().setGate([&full] { return !full; });
    way::startGame(player);
    way::choosePet(player, PetKind::Cat);
    EXPECT_EQ(way::visitRoom(player, 0), 100);

    const auto onDisk = [] { return Disk::read(saveFolder().pathOf(Store::kFileName)).value_or(""); };
    EXPECT_EQ(onDisk(), "");
    full = false;
    player.wait(2.1);
    EXPECT_THAT(onDisk(), testing::HasSubstr(R"("RemainCoins" "100")"));
    saveFolder().disk().setGate({});
}

namespace {

/// Root writes anywhere through two capabilities; without them it is held to the modes of the files, as any
/// other owner is, and can still read what it owns wherever the tree was checked out.
void holdRootToFileModes() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        throw std::runtime_error("cannot read the capabilities");
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    if (syscall(SYS_capset, &header, data) != 0)
        throw std::runtime_error("cannot drop the capabilities");
}

} // namespace

TEST(ReadOnlyFolder, IsReadAndDoesNotStopPlay) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("pet-clinic-read-only-{}", getpid());
    ASSERT_TRUE(succeedsInProcess([&] {
        Player player(savingTo(folder));
        store().setInt("RemainCoins", 7);
        player.launch();
    }));
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const bool played = succeedsInProcess([&] {
        holdRootToFileModes();
        Player player(savingTo(folder));
        way::startGame(player);
        way::choosePet(player, PetKind::Cat);
        EXPECT_EQ(way::visitRoom(player, 0), 100);
        EXPECT_EQ(store().getInt("RemainCoins"), 107);
    });
    // The folder did refuse the writes: what it holds is what it held before.
    EXPECT_THAT(Disk::read((folder / Store::kFileName).string()).value_or(""),
                testing::HasSubstr(R"("RemainCoins" "7")"));
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
    EXPECT_TRUE(played);
}
