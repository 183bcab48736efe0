// Pick a box: one of up to three holds the prize of the service's prize record.
#pragma once

#include "minigames/frame/MiniGameUi.h"

class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    /// On the fair, which the curtain dims.
    static engine::Scene* scene(int boxes);
    explicit MiniGameBoxScene(int boxes);

private:
    void InitBox(int boxes);
    void OpenBox(engine::Node* chosen);
    void showOutcome();
    void DoneProcess();

    engine::Sprite* bar_;
    engine::Menu* doneMenu_;
    engine::Sprite* hint_ = nullptr; ///< A tapping hand on the middle box, until one is chosen.
    int winningTag_ = 0;
    bool won_ = false;
};
