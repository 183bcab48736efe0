// The catalogue, the saved files and the card draw, without a screen.
#include "engine/TestPackage.h"
#include "engine/core/Clock.h"
#include "engine/io/SaveFolder.h"
#include "sticker/data/StickersService.h"
#include "sticker/widgets/STKRandomnumber.h"
#include "support/LoggedErrors.h"
#include "support/Play.h"

#include <set>

using namespace engine;
using namespace Sticker;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// The file holds one dictionary under its own name, and this returns that inner dictionary. It has
// to exist and parse, since neither step here allows for failure.
Value savedEntries(const std::string& name) {
    return (*parsePropertyList(saveFolder().read(name + ".plist").value()))[name];
}

// The entries go in as they are, so they must already be XML. An empty string gives a well-formed
// file with no records.
std::string plist(std::string_view name, std::string_view entries) {
    return fmt::format("<plist><dict><key>{}</key><dict>{}</dict></dict></plist>", name, entries);
}

// Each field is written as a string, numbers too, and nothing is escaped.
std::string record(std::string_view key, std::initializer_list<std::pair<const char*, const char*>> fields) {
    std::string xml = fmt::format("<key>{}</key><dict>", key);
    for (const auto& [field, value] : fields)
        xml += fmt::format("<key>{}</key><string>{}</string>", field, value);
    return xml + "</dict>";
}

/// A catalogue of so many stickers of each rarity, of which the first few are owned.
struct Deck : STKDrawCardServiceDataSource, STKDrawCardServiceDelegate {
    // The draw calls back into this very object, so a Deck has to stay where it was built. A
    // copy's draw would still ask the old one.
    Deck(std::array<int, 3> sizes, int owned) : sizes(sizes), owned(owned) {
        draw.setDataSource(this);
        draw.setDelegate(this);
    }
    // Ids start at 0 in each rarity, so an id is unique only together with its rarity. The range
    // check on the rarity stands before sizes[rare] in the condition, which keeps a rarity such as
    // -1 or 3 from indexing the array; it gives an empty list.
    StickerList first(int count, int rare) const {
        StickerList list;
        for (int id = 0; rare >= 0 && rare < 3 && id < std::min(count, sizes[rare]); ++id)
            list.push_back({.stickersId = id, .rare = rare});
        return list;
    }
    // The 1000 is a cap that no deck here exceeds. A larger one would be cut short.
    StickerList getAllStickersOfRare(int rare) override { return first(1000, rare); }
    // The owned stickers are those with the lowest ids, so the tests can tell a repeat by
    // stickersId < owned.
    StickerList getOwnedStickersOfRare(int rare) override { return first(owned, rare); }
    void getNewSticker(const Stickers&) override { ++told; }

    std::array<int, 3> sizes;
    int owned;
    int told = 0;
    STKDrawCardService draw;
};

} // namespace

TEST(Catalogue, EveryStickerHasItsOwnPictureAndAFreePlaceOnItsPage) {
    Player player;
    // In the page's frame: the two bars, the arrows, and the tray, which reaches 15 % of the tallest window
    // and half its box into the page.
    const Rect taken[] = {
        {0, 429, 320, 51}, {0, 0, 320, 48}, {10, 218, 44, 44}, {266, 218, 44, 44}, {150, 0, 116, 146}};
    std::set<std::string> drawings;
    for (int number = 1; number <= kPageCount; ++number) {
        const PhotoPaper& page = *service().getPhotoPaperByPage(number);
        EXPECT_THAT(page.stickersIdIn, SizeIs(page.stickersNumbers));
        // A new player's page still has its whole list left to stick.
        EXPECT_EQ(service().getUsrPhotoPaperById(page.photoPaperId)->restId, page.stickersIdIn);
        for (const int id : page.stickersIdIn) {
            const std::string& picture = service().getStickersById(id)->resourceName;
            // Only the file name counts, so one drawing under two folders would appear once in the
            // set and leave it short of 114, which is 57 + 38 + 19.
            drawings.insert(picture.substr(picture.rfind('/')));
            // Catalogue positions are in units half the size of the page's, hence the division. A
            // position of (200, 300) is tested as an 80 by 80 box around (100, 150).
            for (const Rect& rect : taken)
                EXPECT_FALSE(Rect::around(page.position.at(id) / 2, {80, 80}).intersects(rect)) << picture;
        }
    }
    EXPECT_THAT(drawings, SizeIs(114));
    EXPECT_EQ(service().getNomalStickersNums(), 57);
    EXPECT_EQ(service().getRareStickersNums(), 38);
    EXPECT_EQ(service().getSuperRareStickersNums(), 19);
}

TEST(Catalogue, SkipsAndLogsWhatIsMissingAndKeepsTheFirstOfTwoAlike) {
    TestPackage package;
    // create_directory makes only the last folder of a path, so the package must have been set up
    // before this.
    std::filesystem::create_directory(std::filesystem::temp_directory_path() /
                                      fmt::format("package-{}/infoplist", getpid()));
    package.write("infoplist/cardpackage.plist",
                  plist("cardpackage", record("a", {{"resourceName", "a.png"}, {"price", "49.9"}}) +
                                           record("b", {{"resourceName", "b.png"}}) +
                                           record("c", {{"rare", "1"}})));
    // This must exist before the catalogue, which logs while it is being built.
    LoggedErrors logged;
    const DataInit catalogue;
    // Neither a nor b names a rarity, and both count as 0, so the first one wins. Its price of
    // 49.9 loses the fraction.
    EXPECT_EQ(catalogue.getCurrentCardPackageByRare(0)->price, 49);
    EXPECT_FALSE(catalogue.getCurrentCardPackageByRare(1));
    // The package has no sticker or page file. Each costs one logged line and leaves its part of
    // the catalogue empty.
    EXPECT_THAT(catalogue.getAllStickers(), SizeIs(0));
    EXPECT_THAT(logged.lines, ElementsAre(HasSubstr("the record c is incomplete"),
                                          HasSubstr("photopaper.plist"), HasSubstr("stickers.plist")));
}

TEST(UserFiles, ADamagedOrIncompleteFileGivesWayToItsGoodCopyOrTheStartingFile) {
    Player player;
    service().setSaveUsrStickersById(203);
    service().setUsrCardpackageCountByRare(kRare, 4);
    // 2 to the power of 33 does not fit in 32 bits, so a time narrowed anywhere on the way to the
    // file and back would show.
    service().setDataTime(1LL << 33);
    service().stickOnPage(1, 203);
    // Writing past the save folder's own write leaves the good copy as it was. The stream is a
    // temporary, so the bytes are out when the statement ends.
    const auto spoil = [](const char* name, const std::string& bytes) {
        std::ofstream(saveFolder().pathOf(name)) << bytes;
    };
    // Three kinds of damage follow: XML cut off in the middle, a record without its other fields,
    // and a well-formed file with no records.
    spoil("usrstickers.plist", "<plist><dict><key>usrsti");
    spoil("usrcardpackage.plist", plist("usrcardpackage", record("only", {{"rare", "0"}})));
    spoil("usr.plist", plist("usr", ""));
    saveFolder().write("usrphotopaper.plist", plist("usrphotopaper", "")); // Its good copy too.
    saveFolder().flush();

    // A new instance reads the files again, as a restart would.
    UsrDataInit restarted;
    EXPECT_TRUE(restarted.getUsrStickersInfoById(203)->complete);
    // One package from the start and the four added above.
    EXPECT_EQ(restarted.getUsrCardpackageInfoByRare(kRare)->count, 5);
    EXPECT_EQ(restarted.getUsrInfoByUsrName("admin")->dataTime, 1LL << 33);
    EXPECT_THAT(restarted.getUsrPhotoPaperInfoById(1)->restId, SizeIs(6));
    // The damaged bytes are set aside under another name.
    EXPECT_EQ(saveFolder().read("usrstickers.plist.damaged"), "<plist><dict><key>usrsti");
}

// Whether a sticker has been found, which puts the new mark on the sticker button, is read back from the
// saved file as the game writes it ("0" or "1") and as older files may hold it.
TEST(UserFiles, AFlagIsFalseOnlyWhenEmptyZeroOrFalse) {
    Player player;
    for (const auto& [text, found] :
         {std::pair{"", false}, {"0", false}, {"false", false}, {"1", true}, {"true", true}, {"2", true}}) {
        // The other fields are filled in so that only the flag's text differs from one round to
        // the next.
        saveFolder().write("usr.plist",
                           plist("usr", fmt::format("<key>usrname</key><string>admin</string>"
                                                    "<key>foundnewid</key><string>{}</string>"
                                                    "<key>freeTimes</key><string>0</string>"
                                                    "<key>dataTime</key><string>0</string>"
                                                    "<key>cardpackagenums</key><string>3</string>"
                                                    "<key>usrstickersnums</key><string>0</string>",
                                                    text)));
        saveFolder().flush();
        EXPECT_EQ(UsrDataInit().getUsrInfoByUsrName("admin")->foundnewid, found) << '"' << text << '"';
    }
}

TEST(UserFiles, AnUnknownStickerIsKeptUnseenAndANewRecordOverwritesNone) {
    Player player;
    saveFolder().write(
        "usrstickers.plist",
        plist("usrstickers", record("usrstickers_1", {{"usrStickersId", "999"}, {"count", "7"}})));
    service().setSaveUsrStickersById(200);
    // The unknown 999 is not counted, yet its record holds the name usrstickers_1. A new name made
    // from this count alone would overwrite it, so the new record has to become usrstickers_2.
    EXPECT_EQ(service().getUsrStickersNums(), 1);
    EXPECT_EQ(savedEntries("usrstickers")["usrstickers_1"]["count"].asString(), "7");
    EXPECT_EQ(savedEntries("usrstickers")["usrstickers_2"]["usrStickersId"].asString(), "200");
}

TEST(UserFiles, AnUnknownStickerDoesNotKeepItsPageFromBeingDone) {
    Player player;
    // This changes the shared instance directly, because the game itself would not put an unknown
    // id on a page.
    UsrDataInit::getUsrDataInstance()->getUsrPhotoPaperInfoById(1)->restId = {999, 200};
    service().setSaveUsrStickersById(200);
    service().stickOnPage(1, 200);
    UsrDataInit restarted;
    EXPECT_TRUE(restarted.getUsrPhotoPaperInfoById(1)->isDo);
    // The page is done although 999 is still listed, and the id survives the save.
    EXPECT_THAT(restarted.getUsrPhotoPaperInfoById(1)->restId, ElementsAre(999));
}

TEST(StickersService, CountsCopiesAndNeverGoesBelowNone) {
    Player player;
    service().setSaveUsrStickersById(200);
    service().setSaveUsrStickersById(200);
    // Two copies of one sticker count as one kind.
    EXPECT_EQ(savedEntries("usr")["usrstickersnums"].asString(), "1");
    EXPECT_TRUE(service().hasNewStickers());

    // The step of -3 is more than the two copies held. The count of 1 below fits a step that is
    // refused and one copy used by sticking; a count cut to zero could not give it.
    service().setUsrStickersCountById(200, -3);
    service().stickOnPage(1, 200);
    EXPECT_EQ(service().getUsrStickersById(200)->count, 1);
    EXPECT_FALSE(service().hasNewStickers());
    service().setUsrStickersCountById(200, -1);
    EXPECT_EQ(service().getUsrStickersNums(), 0);
    // With no copies left the sticker drops out of the count above but still belongs to the owned
    // ones.
    EXPECT_THAT(service().getOwnedStickersOfRare(kNormal), SizeIs(1));

    service().setUsrCardpackageCountByRare(kRare, -1);
    service().setUsrCardpackageCountByRare(kRare, -1);
    // The start is three packages. The first step takes the one rare package, and the second finds
    // none to take.
    EXPECT_EQ(service().getUsrCardpackageAllNums(), 2);
    EXPECT_EQ(savedEntries("usr")["cardpackagenums"].asString(), "2");
}

TEST(StickersService, ATimerFarAheadStartsAFullWait) {
    Player player;
    for (const auto& [ahead, next] : {std::pair{21700, 21700}, {21701, 21600}}) {
        service().setTime(ahead);
        // The call that reads the timer also corrects it, so the first returns the stored value
        // and only the second shows the reset. 21700 is the last value left alone.
        EXPECT_EQ(service().timePdd(), ahead);
        EXPECT_EQ(service().timePdd(), next);
    }
}

TEST(CardDraw, RaritiesAndRepeatsComeAtTheirChances) {
    Player player;
    constexpr int kDraws = 20000;
    Deck deck({400, 400, 400}, 8);
    // These are doubles so that the divisions below keep their fractions; the modulo therefore
    // needs a cast.
    std::array<double, 3> drawn{}, repeated{};
    // By place in their cycle of five, the super-rare draws and their repeats.
    std::array<double, 5> superRare{}, superRepeated{};
    for (int i = 0; i < kDraws; ++i) {
        const Stickers sticker = deck.draw.drawCard(1).at(0);
        const bool repeat = sticker.stickersId < deck.owned;
        if (sticker.rare == kSuperRare) {
            // The place comes from the super-rare draws before this one, so it must be read before
            // the count goes up. After six of them, the seventh has place 1.
            const int place = static_cast<int>(drawn[kSuperRare]) % 5;
            ++superRare[place];
            superRepeated[place] += repeat;
        }
        ++drawn[sticker.rare];
        repeated[sticker.rare] += repeat;
    }
    // A cycle's mean chance of a repeat, and 2% of the other draws by luck.
    for (const auto& [rare, share, repeats] : {std::tuple{0, 0.65, 0.64}, {1, 0.3, 0.59}, {2, 0.05, 0.14}}) {
        EXPECT_NEAR(drawn[rare] / kDraws, share, 0.01);
        EXPECT_NEAR(repeated[rare] / drawn[rare], repeats, 0.03);
    }
    // The chances of 10% and 50% change places from cycle to cycle, so the last two draws of a cycle repeat
    // alike, some 30% of the time each.
    EXPECT_NEAR(superRepeated[3] / superRare[3], superRepeated[4] / superRare[4], 0.15);
}

TEST(CardDraw, ThePackagesOnTheFrontPageEachTakeASlotOfTheirOwn) {
    Player player;
    // Fifteen out of fifteen leaves no slot spare, so a single clash would show.
    for (const auto& [slots, packages] : {std::pair{15, 15}, {20, 3}}) {
        const std::vector<int> drawn = STKRandomnumber::generateDiffRandV2(slots, packages);
        EXPECT_THAT(drawn, SizeIs(packages));
        EXPECT_THAT(std::set(drawn.begin(), drawn.end()), SizeIs(packages)) << slots;
        EXPECT_LT(std::ranges::max(drawn), slots);
    }
}

TEST(CardDraw, TheFirstDrawOfADayAndASmallCollectionDoNotRepeat) {
    Player player;
    Deck daily({1000, 1000, 1000}, 8), small({1000, 1000, 1000}, 3);
    int repeats = 0;
    for (int day = 0; day < 100; ++day) {
        // A full day passes before each draw, which makes each one the first of its day.
        wallclock::advance(24 * 3600);
        repeats += daily.draw.drawCard(1).at(0).stickersId < daily.owned;
    }
    // The clock stands still here, so only the small collection can be what prevents repeats.
    for (int i = 0; i < 100; ++i)
        repeats += small.draw.drawCard(1).at(0).stickersId < small.owned;
    // Plain luck still hits an owned id: 100 draws at 8 in 1000 and 100 at 3 in 1000 make about
    // one repeat, so the limit is not zero.
    EXPECT_LE(repeats, 5);
}

TEST(CardDraw, APackageAvoidsTwinsAndAnEmptyRarityGivesWay) {
    Player player;
    // Only the lowest rarity has stickers in the first deck, so a draw that lands on another has
    // to fall back to it. The second has nothing to fall back to.
    Deck three({3, 0, 0}, 0), none({0, 0, 0}, 0);
    // Five cards from three stickers must repeat, but not before each has come once.
    const StickerList drawn = three.draw.drawCard(5);
    ASSERT_THAT(drawn, SizeIs(5));
    EXPECT_THAT((std::set{drawn[0].stickersId, drawn[1].stickersId, drawn[2].stickersId}),
                ElementsAre(0, 1, 2));
    // One call for each card, twins included. It is checked before the loop below, which adds
    // more.
    EXPECT_EQ(three.told, 5);
    // Not by luck: every package of three out of three stickers holds each of them once.
    for (int package = 0; package < 20; ++package) {
        const StickerList each = three.draw.drawCard(3);
        ASSERT_THAT(each, SizeIs(3));
        EXPECT_THAT((std::set{each[0].stickersId, each[1].stickersId, each[2].stickersId}),
                    ElementsAre(0, 1, 2))
            << package;
    }
    // With nothing to draw the list comes back empty.
    EXPECT_THAT(none.draw.drawCard(3), SizeIs(0));
}
