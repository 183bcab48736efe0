/*
 * Passes one typed value to and from the engine's store, choosing the call for `T` at compile
 * time. Since the template bodies live here and not in the header, a further type needs an
 * instantiation line at the end.
 */
#include "state/Saved.h"

#include "engine/io/Store.h"

#include <type_traits>

using namespace engine;

template <class T>
T Saved<T>::get() const {
    if constexpr (std::is_same_v<T, int>)
        return store().getInt(key_, fallback_);
    else if constexpr (std::is_same_v<T, bool>)
        return store().getBool(key_, fallback_);
    else if constexpr (std::is_same_v<T, float>)
        return store().getFloat(key_, fallback_);
    else
        return store().getString(key_, fallback_);
}

template <class T>
void Saved<T>::set(const T& value) const {
    // bool and std::string share the overloaded set().
    if constexpr (std::is_same_v<T, int>)
        store().setInt(key_, value);
    else if constexpr (std::is_same_v<T, float>)
        store().setFloat(key_, value);
    else
        store().set(key_, value);
    store().flush();
}

template class Saved<int>;
template class Saved<bool>;
template class Saved<float>;
template class Saved<std::string>;
