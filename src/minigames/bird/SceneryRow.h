// A few clouds or pieces of landscape behind the bird. One that has left the screen goes to the row's far
// end.
#pragma once

#include "engine/scene/Node.h"

class SceneryRow : public engine::Node {
public:
    enum class Kind { Clouds, Ground };

    explicit SceneryRow(Kind kind);

    void recycle();

private:
    /// From `nearest` to `farthest` screen widths beyond the last piece.
    void placeAtEnd(engine::Node* piece, double nearest, double farthest);

    Kind kind_;
    float end_;
};
