// Storage for services that live as long as the process.
#pragma once

namespace engine {

/// The one `T` of the process, made on first use. It is never destroyed, so services may use one another
/// in any order, even while the process exits.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

} // namespace engine
