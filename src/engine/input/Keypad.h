// The back and menu keys. Every handler hears them, unless a modal one is there.
#pragma once

#include "engine/backend/Window.h"
#include "engine/core/Weak.h"

#include <vector>

namespace engine {

class KeypadHandler : public virtual Tracked {
public:
    virtual void backKeyPressed() {}
    virtual void menuKeyPressed() {}
    /// The modal handler added last keeps the keys to itself.
    virtual bool isModalForKeys() const { return false; }
};

class Keypad {
public:
    void add(KeypadHandler* handler);
    void remove(const KeypadHandler* handler);
    void dispatch(Key key);

private:
    std::vector<Weak<KeypadHandler>> handlers_;
};

Keypad& keypad();

} // namespace engine
