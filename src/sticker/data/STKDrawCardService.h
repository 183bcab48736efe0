// Turns a package into stickers. Each draw picks a rarity by chance, and then whether to repeat a sticker
// that the player owns. The chance of a repeat follows a cycle that starts low and begins again every day.
#pragma once

#include "state/Singleton.h"
#include "sticker/data/Records.h"

#include <array>

namespace Sticker {

template <class T>
using STKSingleton = WQSingleton<T>;

class STKDrawCardServiceDataSource {
public:
    virtual ~STKDrawCardServiceDataSource() = default;
    virtual StickerList getAllStickersOfRare(int rare) = 0;
    /// Those that were ever found, even if no copy is left.
    virtual StickerList getOwnedStickersOfRare(int rare) = 0;
};

class STKDrawCardServiceDelegate {
public:
    virtual ~STKDrawCardServiceDelegate() = default;
    /// Called for each sticker as it is drawn.
    virtual void getNewSticker(const Stickers& sticker) = 0;
};

class STKDrawCardService {
public:
    /// A rarity without stickers gives way to the nearest that has some. An empty catalogue gives nothing.
    StickerList drawCard(int n);
    /// Whether the date differs from that of the last call, which the store keeps.
    static bool checkIsNewDay();
    static bool stickerIsExist(const Stickers& sticker, const StickerList& drawn);

    STKDrawCardServiceDataSource* getDataSource() const { return dataSource_; }
    void setDataSource(STKDrawCardServiceDataSource* source) { dataSource_ = source; }
    STKDrawCardServiceDelegate* getDelegate() const { return delegate_; }
    void setDelegate(STKDrawCardServiceDelegate* delegate) { delegate_ = delegate; }

private:
    struct Bucket {
        int rare;
        std::size_t ownedBeforeRepeats;
        std::vector<float> repeatChances; ///< One for each draw of a cycle.
        std::size_t draws = 0;

        void shuffleIfCycleStarts();
        float nextRepeatChance() { return repeatChances[draws++ % repeatChances.size()]; }
    };

    Bucket& chooseBucket();
    /// The stickers that this draw of the bucket picks from.
    StickerList candidates(Bucket& bucket);
    StickerList nearestCatalogue(int rare);

    STKDrawCardServiceDataSource* dataSource_ = nullptr;
    STKDrawCardServiceDelegate* delegate_ = nullptr;
    std::array<Bucket, 3> buckets_{{
        {kSuperRare, 4, {0, 0, 0, 0.1f, 0.5f}},
        {kRare, 6, {0, 0.3f, 0.2f, 0.85f, 0.9f, 0.9f, 0.95f}},
        {kNormal, 8, {0, 0.2f, 0.1f, 0.85f, 0.85f, 0.9f, 0.9f, 0.95f, 0.95f}},
    }};
};

} // namespace Sticker
