#include "engine/input/Accelerometer.h"

#include "engine/core/Immortal.h"

namespace engine {

Accelerometer& accelerometer() {
    return immortal<Accelerometer>();
}

void Accelerometer::step() {
    if (handler_)
        handler_->didAccelerate(reading_);
}

} // namespace engine
