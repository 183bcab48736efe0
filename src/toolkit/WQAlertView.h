// A panel with a message that offers to unlock something or to earn coins. Any of its buttons closes it.
#pragma once

#include "engine/widget/MenuItem.h"
#include "toolkit/PopInPanel.h"

class WQAlertView : public PopInPanel {
public:
    enum class Answer { Close, UnlockNow, FreeCoins };

    static WQAlertView* spriteWithFileName(std::string_view picture) {
        return engine::make<WQAlertView>(picture);
    }
    explicit WQAlertView(std::string_view picture);

    engine::Callback<WQAlertView*, Answer> onAnswer;

    /// Not translated. It takes one message before it enters the stage, and one more after that.
    void setTextMessage(std::string text);

protected:
    void onEnter() override;

private:
    engine::Callback<engine::Node*> answering(Answer answer);
    /// A green button with a symbol and a caption.
    engine::MenuItem* createAction(std::string caption, std::string_view symbol, Answer answer);

    bool hasMessage_ = false;
};
