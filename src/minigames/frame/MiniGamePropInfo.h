// The prize record of target mode: what is played for, and whom to tell whether the target was reached.
#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

class MiniGamePropInfo : public engine::Object {
public:
    using Event = std::function<void(MiniGamePropInfo*, bool reached)>;

    static MiniGamePropInfo* create() { return engine::make<MiniGamePropInfo>(); }

    Event getCallbackEvent() const { return callback_; }
    void setCallbackEvent(Event callback) { callback_ = std::move(callback); }
    /// Reports the outcome.
    void TargerEnvenCallback(bool reached) {
        if (const Event callback = callback_)
            callback(this, reached);
    }

    // The box page shows the picture, and stores true under the key when the prize is won.

    std::string picName;
    std::string keyName;
    int boxNum = 1;

private:
    Event callback_;
};
