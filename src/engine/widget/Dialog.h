// The message box and the yes/no question. They lie in the director's overlay, above every scene, and keep
// all touches and keys to themselves. They need no packaged picture; tools know their buttons as
// "dialog/yes" and "dialog/no".
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {

class Dialog : public ColorLayer {
public:
    /// With a tick. The back key closes it too.
    static Dialog* showMessage(std::string title, std::string text, Callback<> closed = {});
    /// With a cross and a tick. The back key answers no.
    static Dialog* ask(std::string title, std::string text, Callback<bool> answered);

    Dialog(std::string title, std::string text, bool isQuestion);

    /// Closes it as its buttons do.
    void answer(bool yes);

    bool touchBegan(const Touch&) override { return true; }
    void backKeyPressed() override { answer(false); }
    bool isModalForKeys() const override { return true; }

private:
    void addButton(Node* panel, bool yes, float across);

    Callback<bool> answered_;
    Callback<> closed_;
};

} // namespace engine
