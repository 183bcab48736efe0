// Bases for services of which the process has one, made on first use.
#pragma once

#include "engine/core/Immortal.h"

/// `CoinService::instance()`, for a class that derives from `WQSingleton<CoinService>`.
template <class T>
class WQSingleton {
public:
    static T* instance() { return &engine::immortal<T>(); }
};

namespace vx {

template <class T>
class Singleton {
public:
    static T* getInstance() { return &engine::immortal<T>(); }
};

} // namespace vx
