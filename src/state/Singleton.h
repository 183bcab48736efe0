// Bases for services of which the game has one, made on first use and ended with the game.
#pragma once

#include "engine/core/Service.h"

/// `CoinService::instance()`, for a class that derives from `WQSingleton<CoinService>`.
template <class T>
class WQSingleton {
public:
    static T* instance() { return &engine::service<T>(); }
};

namespace vx {

template <class T>
class Singleton {
public:
    static T* getInstance() { return &engine::service<T>(); }
};

} // namespace vx
