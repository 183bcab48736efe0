// A treatment room: five steps in a fixed order, each with its tool on the desk and its entry in the book.
// Finishing one wakes the next tool, and the last brings the next button. Woken tools stay usable. Every room
// starts with the tweezers and the ointment; a subclass adds its other three steps.
#pragma once

#include "clinic/doctor/Surgery.h"
#include "clinic/doctor/tools/TreatmentTool.h"
#include "clinic/room/PlayRoom.h"

class DoctorBaseScene : public PlayRoom {
protected:
    /// Where a tool lies on the desk.
    struct Slot {
        float across;     ///< As a fraction of the design width.
        float up = 0.55f; ///< In heights of the tool.
        engine::Point anchor = engine::anchor::center;
        int z = 20;
    };

    /// The two fractions of the width place the tweezers and the ointment.
    DoctorBaseScene(std::string_view screenName, float tweezersAcross, float ointmentAcross);

    template <class Tool>
    Tool* addStep(const DeskTool::Look& look, Slot slot) {
        auto* tool = engine::make<Tool>(surgery_, look);
        addStep(tool, look.picture, slot);
        return tool;
    }
    void addStep(TreatmentTool* tool, std::string_view bookPicture, Slot slot);
    void addBandAidStep(float across);
    /// Makes the step that was added last the lockable one, which pays double. Returns its badge, or null.
    engine::Sprite* lockLastStep(std::string_view key, float badgeUp = 0.2f);
    const TreatmentTool& toolOfStep(int step) const { return *tools_[step]; }

    /// The steps are all there: builds the book and wakes the first tool.
    void init() override;

    Surgery surgery_;

private:
    void completeStep(int step);
    void selectNextStepCallback();
    void bookItemClickCallback() override;
    void showDisplayScene() override;

    std::vector<TreatmentTool*> tools_;
    std::vector<ChecklistBook::Entry> entries_;
};
