// A picture of how the pet looks just now (dirty, lathered or clean), laid over the real pet. Every washing
// tool rubs it away. What comes to light is the foam while that is shown, and otherwise clean fur.
#pragma once

#include "clinic/pet/Pet.h"
#include "engine/scene/RenderTexture.h"

class WashLayer : public engine::RenderTexture {
public:
    /// Lays the foam on the pet, and an empty wash layer over it. It has the pet's coordinates.
    static WashLayer* addTo(Pet& pet);
    WashLayer(const Pet& pet, engine::Sprite* foam);

    void showFoam(bool shown) { foam_->setVisible(shown); }

    /// Paints the pet as it is, over whatever is there.
    void coverWithFur();
    void coverWithDirt();

    /// Rubs along a line, and returns where the next line starts. A line too short to stamp is saved up for
    /// the next, so that slow rubbing washes too.
    engine::Point rub(engine::Point from, engine::Point to);
    /// Fills the rubbed places with what shows through them, so that it stays when the foam is hidden.
    void flatten();

private:
    void paintFur(engine::RenderTexture& target) const;

    const Pet& pet_;
    engine::Sprite* foam_;
    engine::Ref<engine::Sprite> brush_;
};
