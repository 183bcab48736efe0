// Storage for the game's services: each is made on first use, and all end together with the game.
//
// A host may make the game anew in the same process, as a phone does when it re-creates the game's screen
// while the process lives on, and each test makes a game of its own. Ending the game destroys its services,
// the last made first, so the next use makes each afresh. What belongs to the process itself (the log's
// outputs, the object census, a loaded library, a Java VM) is `immortal` instead.
#pragma once

#include <atomic>
#include <mutex>

namespace engine {

namespace services {

/// Destroys every service, the last made first, and those that their destructors make, until none is left.
/// Call it when nothing of the game runs any more: no node, timer or callback of it, on no thread.
void end();

/// How many services there are.
std::size_t count();

// For `service` below.
std::recursive_mutex& making();
void record(void (*destroy)());

} // namespace services

/// The one `T` of the game, made on first use, on any thread.
template <class T>
T& service() {
    static std::atomic<T*> instance = nullptr;
    if (T* made = instance.load(std::memory_order_acquire))
        return *made;
    const std::lock_guard lock(services::making());
    if (!instance.load(std::memory_order_relaxed)) {
        // What its constructor makes is recorded first, and so outlives it.
        instance.store(new T, std::memory_order_release);
        services::record([] { delete instance.exchange(nullptr); });
    }
    return *instance.load(std::memory_order_acquire);
}

} // namespace engine
