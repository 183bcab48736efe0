// The one way to the sticker book's data: the catalogue, the player's records, the timer of the free package,
// the currency, and what one scene hands to the next. Every change is saved with its frame. A lookup that
// finds nothing gives null, and a change to a record that does not exist does nothing.
#pragma once

#include "sticker/data/DataInit.h"
#include "sticker/data/STKDrawCardService.h"
#include "sticker/data/UsrDataInit.h"

namespace Sticker {

enum class COSTMODE { Diamonds, Coins };

class StickersService : public STKDrawCardServiceDataSource, public STKDrawCardServiceDelegate {
public:
    /// The wait for a free package: six hours.
    static constexpr int kFreePackageSeconds = 21600;

    static StickersService* getGameInstance() { return &engine::service<StickersService>(); }
    StickersService();

    // The catalogue.

    const Cardpackage* getCardPackageByRare(int rare) const {
        return catalogue().getCurrentCardPackageByRare(rare);
    }
    const std::map<int, Stickers>& getAllStickers() const { return catalogue().getAllStickers(); }
    const Stickers* getStickersById(int id) const { return catalogue().getCurrentStickersById(id); }
    const PhotoPaper* getPhotoPaperById(int id) const { return catalogue().getCurrentPhotoPageById(id); }
    const PhotoPaper* getPhotoPaperByPage(int page) const { return catalogue().getPhotoPageByPage(page); }
    /// 0 for an unknown sticker.
    int getPhotoPaperIdByStickersId(int id) const;

    // Stickers by rarity, in order of id: all of them, and those that were ever found.

    StickerList getAllStickersOfRare(int rare) override;
    StickerList getOwnedStickersOfRare(int rare) override;
    StickerList getNomalStickers() { return getAllStickersOfRare(kNormal); }
    StickerList getRareStickers() { return getAllStickersOfRare(kRare); }
    StickerList getSuperRareStickers() { return getAllStickersOfRare(kSuperRare); }
    StickerList getNomalUsrStickers() { return getOwnedStickersOfRare(kNormal); }
    StickerList getRareUsrStickers() { return getOwnedStickersOfRare(kRare); }
    StickerList getSuperRareUsrStickers() { return getOwnedStickersOfRare(kSuperRare); }
    int getNomalStickersNums() { return std::ssize(getNomalStickers()); }
    int getRareStickersNums() { return std::ssize(getRareStickers()); }
    int getSuperRareStickersNums() { return std::ssize(getSuperRareStickers()); }
    int getNomalUsrStickersNums() { return std::ssize(getNomalUsrStickers()); }
    int getRareUsrStickersNums() { return std::ssize(getRareUsrStickers()); }
    int getSuperRareUsrStickersNums() { return std::ssize(getSuperRareUsrStickers()); }

    // The user record.

    const Usr* getUsrInfoByUsrName(const std::string& name) const {
        return saved().getUsrInfoByUsrName(name);
    }
    void setFoundNewId(bool found);
    /// These two add `n`.
    void setFreeTimes(int n);
    void setUsrStickesNums(int n);
    void setDataTime(std::int64_t time);
    /// How many different stickers were ever found.
    int getUsrStickersType() const { return user().usrstickersnums; }
    int getUsrCardPackageNumsByName(const std::string& name) const;

    // Unopened packages.

    const UsrCardpackage* getUsrCardpackageByRare(int rare) const {
        return saved().getUsrCardpackageInfoByRare(rare);
    }
    /// Adds `delta`, unless that would leave fewer than none.
    void setUsrCardpackageCountByRare(int rare, int delta);
    /// Counts them all, and stores the total in the user record.
    int getUsrCardpackageAllNums();

    // Stickers found.

    const UsrStickers* getUsrStickersById(int id) const { return saved().getUsrStickersInfoById(id); }
    const std::map<int, UsrStickers>& getAllUsrStickers() const { return saved().getAllUsrStickers(); }
    /// Records one more copy.
    void setSaveUsrStickersById(int id);
    void getNewSticker(const Stickers& sticker) override { setSaveUsrStickersById(sticker.stickersId); }
    void setUsrStickersIsNewById(int id, bool isNew);
    void setUsrStickersIsCompleteById(int id);
    /// Adds `delta`, unless that would leave fewer than none.
    void setUsrStickersCountById(int id, int delta);
    /// Whether some sticker is new and not yet stuck.
    bool newIdisdisapear() const;
    /// Whether the bar's sticker button should wear the new mark.
    bool hasNewStickers() const { return user().foundnewid && newIdisdisapear(); }
    /// Of how many stickers a copy is left.
    int getUsrStickersNums() const;
    void removeValueById(int id) { saved().removeUsrStickersForKey(id); }

    // Album pages.

    const UsrPhotoPaper* getUsrPhotoPaperById(int id) const { return saved().getUsrPhotoPaperInfoById(id); }
    const std::map<int, UsrPhotoPaper>& getAllUsrPhotoPaper() const { return saved().getAllUsrPhotoPaper(); }
    int getUsrPhotoPaperNums() const { return std::ssize(getAllUsrPhotoPaper()); }
    void setUsrPhotoPaperIsDoById(int id);
    /// Takes a sticker off the list of those that the page lacks.
    void setUsrPhotoPaperRestIdById(int id, int stickerId);
    void setUsrPhotoPaperScreeShotLocalById(int id, const std::string& path);
    /// Spends a copy of the sticker on its page, and marks the page done if that fills it.
    void stickOnPage(int pageId, int stickerId);

    // The timer and the currency.

    /// The free package is due in `seconds`.
    void setTime(std::int64_t seconds) { setDataTime(UsrDataInit::getTime1() + seconds); }
    /// The seconds until it is due. After the clock was set back, the next call gives a full wait.
    std::int64_t timePdd();
    std::array<int, 6> getTime() const { return UsrDataInit::GetTime(); }
    void setCostMode(COSTMODE mode);
    COSTMODE getCostMode() const;
    /// The coins or the diamonds, by the cost mode.
    int getGemNums() const;
    /// Adds `delta` to them. The caller checks that there are enough.
    void setGemNums(int delta);

    // What one scene hands to the next. None of it is saved.

    /// The album's page number.
    int getpagenum() const { return page_; }
    void setpagenum(int page) { page_ = page; }
    /// The picture number of the last purchase.
    int getPackeNum() const { return purchase_; }
    void setPackeNum(int number) { purchase_ = number; }
    /// The sticker chosen for a closer look, which the album offers first.
    int getStickerId() const { return stickerId_; }
    void setStickerId(int id) { stickerId_ = id; }
    /// 1 when the reward is for a finished page, and 0 when it is for a purchase.
    int getSelectIsdo() const { return pageDone_; }
    void setSelectIsdo(int done) { pageDone_ = done; }
    /// The new mark is showing, so it need not grow in again.
    bool getisScale() const { return newMarkShown_; }
    void SetisScale(bool shown) { newMarkShown_ = shown; }
    /// The kind of banner that the next scene asks for.
    bool getMopub() const { return bannerKind_; }
    void setMopub(bool kind) { bannerKind_ = kind; }

private:
    static const DataInit& catalogue() { return *DataInit::getDataInstance(); }
    static UsrDataInit& saved() { return *UsrDataInit::getUsrDataInstance(); }
    /// A blank one, if the package lacks even the starting file.
    static Usr& user();

    int page_ = 1;
    int purchase_ = 0;
    int stickerId_ = 0;
    int pageDone_ = 0;
    bool newMarkShown_ = false;
    bool bannerKind_ = false;
};

inline StickersService& service() {
    return *StickersService::getGameInstance();
}

} // namespace Sticker
