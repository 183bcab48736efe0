// Shakes and tilts. One handler at a time gets the latest reading, once a step.
#pragma once

#include "engine/backend/Window.h"
#include "engine/core/Weak.h"

namespace engine {

class AccelerometerHandler : public virtual Tracked {
public:
    virtual void didAccelerate(const Acceleration&) {}
};

class Accelerometer {
public:
    void setHandler(AccelerometerHandler* handler) { handler_ = handler; }
    AccelerometerHandler* handler() const { return handler_; }

    /// The reading holds until the next one.
    void setReading(const Acceleration& reading) { reading_ = reading; }
    void step();

private:
    Weak<AccelerometerHandler> handler_;
    Acceleration reading_{0, 0, -1}; ///< Lying on its back.
};

Accelerometer& accelerometer();

} // namespace engine
