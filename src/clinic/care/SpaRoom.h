// What the bath room and the grooming room share: the bathroom, the title bar, the book, and tools that tick
// their row in it. Each is played in two steps, and the next button leads from the first to the second.
#pragma once

#include "clinic/care/bath/BathTool.h"
#include "clinic/room/PlayRoom.h"

class SpaRoom : public PlayRoom {
protected:
    /// `step` is the room's entry in the shared play state. The drop badge lands `badgeUp` shelves high.
    SpaRoom(std::string_view screenName, int& step, float badgeUp);

    void addChecklist(const std::vector<ChecklistBook::Entry>& entries);
    /// When the tool is done there is confetti and a tick in row `entry`; `then` follows.
    void tickWhenDone(BathTool* tool, int entry, engine::Callback<> then);
    /// Unless it was bought, a touch on the tool opens the offer.
    void lock(BathTool* tool, std::string_view key, std::string_view picture);
    /// Puts the next button in the skip button's place, without ado.
    void showNextButton() const;

    virtual void enterSecondStep() = 0;
    void showDisplayScene() override;
    /// Touch is switched on only while there are nails to clip.
    bool touchBegan(const engine::Touch& touch) override;

    Bathroom bathroom_;
    int& step_;

private:
    void selectNextStepCallback();
};
