// A picture of which only a share shows.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
public:
    enum class Kind {
        Bar,    ///< Fills from the left.
        Radial, ///< Fills clockwise from the top.
    };

    /// It starts empty.
    static ProgressTimer* create(std::string_view picture, Kind kind = Kind::Bar) {
        return make<ProgressTimer>(picture, kind);
    }
    ProgressTimer(std::string_view picture, Kind kind) : Sprite(picture), kind_(kind) {}

    float percentage() const { return percentage_; }
    /// Kept within 0 and 100.
    void setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0; }

protected:
    void draw(Canvas& canvas, const Transform& toCanvas) override;

private:
    void drawBar(Canvas& canvas, const Transform& toCanvas, float share);
    void drawRadial(Canvas& canvas, const Transform& toCanvas, float share);

    Kind kind_;
    float percentage_ = 0;
};

} // namespace engine
