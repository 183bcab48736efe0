// Pick a box: one of up to three holds the prize of the service's prize record.
#pragma once

#include "minigames/frame/MiniGameUi.h"

class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    /// A scene of its own, with nothing behind the curtain.
    static engine::Scene* scene(int boxes);
    explicit MiniGameBoxScene(int boxes);

private:
    void InitBox(int boxes);
    void OpenBox(engine::Node* chosen);
    void showOutcome();
    void DoneProcess();

    engine::Sprite* bar_;
    engine::Menu* doneMenu_;
    int winningTag_ = 0;
    bool won_ = false;
};
