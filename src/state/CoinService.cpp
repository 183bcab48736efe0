/*
 * Reads and writes both balances in the saved values on each call, with the same two helpers for
 * coins and diamonds. Coins can also arrive by notice: while the observer is registered, an
 * announced amount is credited through the singleton.
 */
#include "state/CoinService.h"

#include "engine/core/Notices.h"
#include "state/Saved.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace engine;

namespace {

const Saved<int> kCoins{CoinService::kCoinsKey};
const Saved<int> kDiamonds{CoinService::kDiamondsKey};

void add(const Saved<int>& balance, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, so the sum cannot overflow before it is clamped: one coin on top of
    // 2147483647 leaves 2147483647.
    const auto sum = std::clamp<std::int64_t>(balance.get() + amount, Limits::min(), Limits::max());
    balance.set(static_cast<int>(sum));
}

bool use(const Saved<int>& balance, std::int64_t amount) {
    // A balance equal to the amount is enough and ends at zero.
    if (balance.get() < amount)
        return false;
    add(balance, -amount);
    return true;
}

} // namespace

void UpdateCoinsObj::refreshCoins(Object* payload) {
    // The cast gives null for a missing payload or one of another type, and the notice is then
    // ignored.
    if (const auto* amount = dynamic_cast<CoinAmount*>(payload))
        CoinService::instance()->addCoins(amount->value);
}

int CoinService::getRemainCoins() const {
    return kCoins.get();
}

void CoinService::addCoins(int amount) {
    add(kCoins, amount);
}

bool CoinService::useCoins(int amount) {
    return use(kCoins, amount);
}

void CoinService::setCoins(int balance) {
    kCoins.set(balance);
}

int CoinService::getRemainDiamonds() const {
    return kDiamonds.get();
}

void CoinService::addDiamonds(int amount) {
    add(kDiamonds, amount);
}

bool CoinService::useDiamonds(int amount) {
    return use(kDiamonds, amount);
}

void CoinService::setDiamonds(int balance) {
    kDiamonds.set(balance);
}

void CoinService::startCoinsUpdateListenser() {
    notices().observe(kGetCoinsNotificationKey, {&observer_, &UpdateCoinsObj::refreshCoins});
}

void CoinService::stopCoinsUpdateListenser() {
    notices().stopObserving(&observer_, kGetCoinsNotificationKey);
}
