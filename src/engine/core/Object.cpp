#include "engine/core/Object.h"

#include "engine/core/Immortal.h"

#include <vector>

namespace engine {
namespace {

struct Census {
    std::vector<Object*> unheld;
    std::size_t live = 0;
};

} // namespace

Object::Object() {
    ++immortal<Census>().live;
}

Object::~Object() {
    --immortal<Census>().live;
}

void Object::queueForCollection() {
    if (!std::exchange(queued_, true))
        immortal<Census>().unheld.push_back(this);
}

void Object::collect() {
    auto& unheld = immortal<Census>().unheld;
    // Destroying a parent lets go of its children, so the list grows while it is walked.
    for (std::size_t i = 0; i < unheld.size(); ++i) {
        Object* object = unheld[i];
        if (object->holders_ > 0) {
            object->queued_ = false;
        } else {
            object->expire();
            delete object;
        }
    }
    unheld.clear();
}

std::size_t Object::liveCount() {
    return immortal<Census>().live;
}

} // namespace engine
