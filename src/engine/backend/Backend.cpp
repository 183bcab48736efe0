#include "engine/backend/Backend.h"

#include "engine/core/Immortal.h"

namespace engine {

Backend& backend() {
    struct Installed {
        Backend backend = nullBackend();
    };
    return immortal<Installed>().backend;
}

} // namespace engine
