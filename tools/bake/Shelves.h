// Lays boxes out left to right in rows of a given width.
#pragma once

#include <algorithm>
#include <cmath>

namespace bake {

class Shelves {
public:
    struct Place {
        double x, y;
    };

    /// `gap` is kept clear between the boxes and around them.
    Shelves(double width, double gap) : width_(width), gap_(gap), next_{gap, gap}, bottom_(gap) {}

    /// The top left corner, in whole points, for the next box.
    Place add(double width, double height) {
        if (next_.x + width + gap_ > width_)
            next_ = {gap_, bottom_};
        const Place place = next_;
        next_.x += std::ceil(width) + gap_;
        bottom_ = std::max(bottom_, place.y + std::ceil(height) + gap_);
        return place;
    }

    double height() const { return bottom_; }

private:
    double width_, gap_;
    Place next_;
    double bottom_;
};

} // namespace bake
