// The notification centre: named notices that any object may post or observe.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Notices {
public:
    /// The callback's owner is the observer. It observes a name once, and stops when it is destroyed.
    void observe(std::string_view name, Callback<Object*> callback);
    void stopObserving(const Tracked* observer, std::string_view name);
    void stopObserving(const Tracked* observer);

    /// Calls the observers at once, in the order they began to observe.
    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Observation {
        std::string name;
        Callback<Object*> callback;
    };

    bool observes(const Tracked* observer, std::string_view name) const;

    std::vector<Observation> observations_;
};

Notices& notices();

} // namespace engine
