// What the pet choice and the nursing choice share: four pictures of which one can be ticked, a next button
// that appears with the first tick, and the mini-game button.
#pragma once

#include "engine/widget/ControlButton.h"
#include "toolkit/WQIAPScene.h"

#include <array>

class ChoiceScene : public WQIAPScene {
protected:
    struct Option {
        std::string_view word; ///< In the names of its pictures.
        engine::Point offset;  ///< From the middle of the design size, in sizes of its picture.
    };

    struct Page {
        std::string_view background;
        std::array<Option, 4> options;
        engine::Point checkPlace; ///< As fractions of an option.
        float checkScale;
    };

    /// The scene places the next button and the mini-game button.
    explicit ChoiceScene(const Page& page);

    /// 1 to 4, or 0 before the first choice.
    int choice() const { return choice_; }
    engine::Node* nextItem() const { return nextItem_; }
    engine::Node* miniGameButton() const { return miniGameButton_; }

    /// The next button was tapped.
    virtual void goOn() = 0;

    void onEnter() override;

private:
    void addOptions();
    void menuCallback(engine::Node* item);
    void showCheck(engine::Node* item);

    const Page& page_;
    engine::Node* nextItem_;
    engine::ControlButton* miniGameButton_;
    engine::Weak<engine::Node> check_;
    int choice_ = 0;
};
