// Placing things: a design-sized layer in the real window, a child in its parent, a cell in a grid.
#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/DesignSize.h"

/// The scale at which `content` covers all of `box`.
constexpr float fillScale(engine::Size content, engine::Size box) {
    return std::max(box.width / content.width, box.height / content.height);
}

/// The scale at which `content` just fits into `box`.
constexpr float fitScale(engine::Size content, engine::Size box) {
    return std::min(box.width / content.width, box.height / content.height);
}

/// Scales a layer whose content is laid out for `size` to fit the window, and holds it against the window's
/// edge or corner `side`, one of `engine::anchor`. On a tall screen such layers move apart.
void pinLayer(engine::Node* layer, engine::Point side, engine::Size size = kSizeDevice);

/// A new layer, pinned and added: `addPinnedLayer(scene, anchor::bottom, 2)`.
engine::Layer* addPinnedLayer(engine::Node* parent, engine::Point side, int z = 0);

/// Where a child goes: a point, `{x, y}`, or a `fraction` of its parent's size.
class Place {
public:
    constexpr Place(engine::Point point = {}) : point_(point) {}
    constexpr Place(double x, double y) : point_(x, y) {}

    engine::Point in(const engine::Node* parent) const {
        return relative_ ? parent->size().at(point_.x, point_.y) : point_;
    }

private:
    friend constexpr Place fraction(double across, double up);

    engine::Point point_;
    bool relative_ = false;
};

constexpr Place fraction(double across, double up) {
    Place place{across, up};
    place.relative_ = true;
    return place;
}

inline constexpr Place kMiddle = fraction(0.5, 0.5);

/// Cells of one size in rows, filled from the top left. The origin is the grid's bottom-left corner.
struct GridLayout {
    int count = 0;
    int columns = 1;
    engine::Size cell;

    constexpr int rows() const { return columns > 0 ? (count + columns - 1) / columns : 0; }
    constexpr float height() const { return rows() * cell.height; }
    /// The middle of a cell's top edge, from which its content hangs.
    constexpr engine::Point cellTop(int index) const {
        return cell.at(index % columns + 0.5, rows() - index / columns);
    }
};

// Points as fractions of a node's size. A null node stands for the window.

engine::Point PercentageToPoint(engine::Point fractions, const engine::Node* node);
/// A side without length gives 0.
engine::Point PointToPercentage(engine::Point point, const engine::Node* node);
/// From one node's coordinates to another's, or with `percentage` to fractions of the other's size.
engine::Point PointNodetoNode(engine::Point point, const engine::Node* from, const engine::Node* to,
                              bool percentage);
engine::Point PointNodetoNodePercentage(engine::Point fractions, const engine::Node* from,
                                        const engine::Node* to, bool percentage);
