// The exchange pop-up: three fixed offers of coins for diamonds. Its opener carries out the exchange.
#pragma once

#include "toolkit/FramedDialog.h"

#include <array>

struct CoinOffer {
    int tag; ///< Of its button.
    int diamonds;
    int coins;
};

inline constexpr std::array<CoinOffer, 3> kCoinOffers{{{111, 20, 200}, {222, 100, 1100}, {333, 200, 2400}}};

class BuyCoinLayer : public FramedDialog {
public:
    static BuyCoinLayer* create() { return engine::make<BuyCoinLayer>(); }
    BuyCoinLayer();

    engine::ControlButton* getBuyBtn1() const { return offerButtons_[0]; }
    engine::ControlButton* getBuyBtn2() const { return offerButtons_[1]; }
    engine::ControlButton* getBuyBtn3() const { return offerButtons_[2]; }

private:
    engine::ControlButton* addOffer(const CoinOffer& offer, float up);

    std::array<engine::ControlButton*, kCoinOffers.size()> offerButtons_{};
};
