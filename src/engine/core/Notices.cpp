/*
 * Keeps one flat list of name and callback pairs, in the order they were added, and searches it
 * for each post. An observer is known by its callback's owner, and the pair of owner and name is
 * unique in the list.
 */
#include "engine/core/Notices.h"

#include "engine/core/Service.h"

#include <algorithm>

namespace engine {

Notices& notices() {
    return service<Notices>();
}

bool Notices::observes(const Tracked* observer, std::string_view name) const {
    return std::ranges::any_of(observations_, [&](const Observation& observation) {
        return observation.callback.owner() == observer && observation.name == name;
    });
}

void Notices::observe(std::string_view name, Callback<Object*> callback) {
    stopObserving(nullptr); // Sweeps out the observers that are gone.
    // A second callback for the same owner and name is dropped, and the first one stays.
    if (!observes(callback.owner(), name))
        observations_.push_back({std::string(name), std::move(callback)});
}

void Notices::stopObserving(const Tracked* observer, std::string_view name) {
    std::erase_if(observations_, [&](const Observation& observation) {
        return observation.callback.owner() == observer && observation.name == name;
    });
}

void Notices::stopObserving(const Tracked* observer) {
    std::erase_if(observations_,
                  [&](const Observation& observation) { return observation.callback.owner() == observer; });
}

void Notices::post(std::string_view name, Object* payload) {
    // An observer may add or remove others.
    std::vector<Callback<Object*>> callbacks;
    // Callbacks run from this copy, since a change to `observations_` during the walk would
    // invalidate its iterators.
    for (const auto& observation : observations_)
        if (observation.name == name)
            callbacks.push_back(observation.callback);
    // Asks again before each call: if the first observer removes the second, the second is not
    // called. One added meanwhile waits for the next post.
    for (const auto& callback : callbacks)
        if (observes(callback.owner(), name))
            callback(payload);
}

} // namespace engine
