// The tufts of fur on a pet's head and body, which the dryer ruffles and the clipper cuts. They are kept in
// the shared play state, so the next room shows the same pet's tufts as this one left them.
#pragma once

#include "clinic/care/bath/HairSprite.h"
#include "clinic/pet/Pet.h"

/// Add it to the pet. It shows nothing itself: the tufts hang on the pet's pieces.
class Tufts : public engine::Node {
public:
    explicit Tufts(const Pet& pet);

    // The points are in world coordinates.

    void startDrying(engine::Point dryer);
    void blowFrom(engine::Point dryer);
    void stopDrying();
    void cutAt(engine::Point clipper);

private:
    struct Patch {
        engine::Node* piece;
        std::vector<HairTuft>& saved;
        std::vector<HairSprite*> tufts;
    };

    /// Saves fresh tufts for the pet.
    static void initHair(PetKind kind);
    void showHair(PetKind kind);
    void chuifengHairSchedule();
    void save();

    std::array<Patch, 2> patches_; ///< The head, then the body.
    bool ruffled_ = true;
};
