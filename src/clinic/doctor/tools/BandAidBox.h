// The box stays on the desk and hands out band-aids, one for each wound. It gets only the touches that no
// other tool takes. A band-aid let go while another tool works stays where it is, and the next touch takes
// it.
#pragma once

#include "clinic/doctor/tools/TreatmentTool.h"

class BandAidBox : public TreatmentTool {
public:
    BandAidBox(Surgery& surgery, const Look& look);

protected:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override { touchEnded(touch); }

    void lookForTarget() override;

private:
    engine::Weak<engine::Sprite> bandAidInHand_; ///< Until it is on a wound or back in the box.
    std::optional<int> holder_;                  ///< The finger on it.
    bool waiting_ = false;                       ///< It was let go while another tool worked.
};
