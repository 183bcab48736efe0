// A touch on the magnifier starts the hunt for the germ, once a visit. It counts as working until the hunt
// is over.
#pragma once

#include "clinic/doctor/tools/TreatmentTool.h"

class Magnifier : public TreatmentTool {
public:
    using TreatmentTool::TreatmentTool;

    engine::Callback<> onSearch;

    void searchEnded() {
        done_ = true;
        setVisible(true);
        finishWorking();
        onDone();
    }

protected:
    void pickedUp() override {
        if (done_)
            return;
        startWorking();
        setVisible(false);
        onSearch();
    }
    void lookForTarget() override {}

private:
    bool done_ = false;
};
