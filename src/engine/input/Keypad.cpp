#include "engine/input/Keypad.h"

#include "engine/core/Service.h"

namespace engine {

Keypad& keypad() {
    return service<Keypad>();
}

void Keypad::add(KeypadHandler* handler) {
    remove(handler);
    handlers_.emplace_back(handler);
}

void Keypad::remove(const KeypadHandler* handler) {
    std::erase_if(handlers_, [&](const KeypadHandler* known) { return !known || known == handler; });
}

void Keypad::dispatch(Key key) {
    auto hearers = handlers_;
    for (KeypadHandler* handler : handlers_)
        if (handler && handler->isModalForKeys())
            hearers = {handler};
    for (KeypadHandler* handler : hearers)
        if (handler)
            key == Key::Back ? handler->backKeyPressed() : handler->menuKeyPressed();
}

} // namespace engine
