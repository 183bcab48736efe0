#include "engine/input/Accelerometer.h"

#include "engine/core/Service.h"

namespace engine {

Accelerometer& accelerometer() {
    return service<Accelerometer>();
}

void Accelerometer::step() {
    if (handler_)
        handler_->didAccelerate(reading_);
}

} // namespace engine
