// A tool with one place on the pet, which the halo marks while the tool is in the hand. Brought into the
// halo, it slides into position and treats the pet.
#pragma once

#include "clinic/doctor/tools/TreatmentTool.h"

class AimedTool : public TreatmentTool {
public:
    /// `landing` is where it comes to lie, from the halo's centre, in sizes of the halo.
    AimedTool(Surgery& surgery, const Look& look, engine::Point landing = {})
        : TreatmentTool(surgery, look), landing_(landing) {}

    void setLanding(engine::Point landing) { landing_ = landing; }

protected:
    /// The halo's place in the pet layer.
    virtual engine::Point target() const = 0;
    /// It has been brought into the halo, and starts to slide.
    virtual void arriving() {}
    virtual void treat() = 0;

    void pickedUp() override;
    void lookForTarget() override;

    /// A point of the pet layer, from the target, in sizes of the halo.
    engine::Point besideTarget(engine::Point offset) const;
    /// Adds a display beside the pet.
    engine::Sprite* addDisplay(std::string_view picture, int z, float up = 0.6f) const;

private:
    engine::Point landing_;
};
