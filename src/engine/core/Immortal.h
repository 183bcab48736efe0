// Storage for what belongs to the process rather than to the game: the log's outputs, the object census, a
// loaded library. The game's own services are in Service.h.
#pragma once

namespace engine {

/// The one `T` of the process, made on first use. It is never destroyed, so it may be used in any order,
/// even while the process exits.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

} // namespace engine
