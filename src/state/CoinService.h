// The coin and diamond balances. Nothing is cached: the mini games write the diamonds straight to the store.
#pragma once

#include "engine/core/Object.h"
#include "state/Singleton.h"

#include <string_view>

/// The notice that announces coins to be credited. Its payload is a `CoinAmount`.
inline constexpr std::string_view kGetCoinsNotificationKey = "kGetCoinsNotificationKey";

struct CoinAmount : engine::Object {
    explicit CoinAmount(int value) : value(value) {}
    int value;
};

/// Credits the coins that are announced by notice.
class UpdateCoinsObj : public engine::Tracked {
public:
    void refreshCoins(engine::Object* payload);
};

class CoinService : public WQSingleton<CoinService> {
public:
    static constexpr std::string_view kCoinsKey = "RemainCoins";
    static constexpr std::string_view kDiamondsKey = "PROJECT_GAME_DIAMOND";

    // Adding stops at the largest int. Using more than there is answers false and changes nothing.

    int getRemainCoins() const;
    void addCoins(int amount);
    bool useCoins(int amount);
    void setCoins(int balance);

    int getRemainDiamonds() const;
    void addDiamonds(int amount);
    bool useDiamonds(int amount);
    void setDiamonds(int balance);

    void startCoinsUpdateListenser();
    void stopCoinsUpdateListenser();

    /// What a coin of the mini games is worth in the game's coins.
    float getMiniCoinsToGameCoinsConvertValue() const { return 1; }

private:
    UpdateCoinsObj observer_;
};
