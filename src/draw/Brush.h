// What the canvas paints with. A brush holds its settings, and describes the pictures that are stamped along
// the finger's path.
#pragma once

#include "engine/backend/Blend.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace PintraDraw {

enum class BrushType { NormalPen, LightPen, DoubleColorPen, ChalkPen, RandomColorPen, Stamp, Eraser };

/// A plain white dot.
inline constexpr std::string_view kRoundTip = "DrawResources/brush/pen_brush_1.png";

/// One of the pictures that a brush stamps.
struct Tip {
    std::string_view picture;
    engine::Color tint;
    float scale = 1; ///< As a multiple of the brush's.
    engine::Blend blend = engine::Blend::Normal;
    bool onTop = false; ///< It stays above all the rest of its stroke, even where that crosses itself.
};

class Brush : public engine::Object {
public:
    BrushType getBrushType() const { return type_; }
    float getScale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }

    /// In the order in which they are stamped.
    virtual std::vector<Tip> tips() const = 0;

protected:
    explicit Brush(BrushType type) : type_(type) {}

private:
    BrushType type_;
    float scale_ = 1;
};

/// A brush of one colour.
class ColoredBrush : public Brush {
public:
    engine::Color getColor() const { return color_; }
    void setColor(engine::Color color) { color_ = color; }

protected:
    ColoredBrush(BrushType type, engine::Color color) : Brush(type), color_(color) {}

private:
    engine::Color color_;
};

/// The pencil.
class NormalPen : public ColoredBrush {
public:
    explicit NormalPen(engine::Color color) : ColoredBrush(BrushType::NormalPen, color) {}
    std::vector<Tip> tips() const override;
};

class ChalkPen : public ColoredBrush {
public:
    explicit ChalkPen(engine::Color color) : ColoredBrush(BrushType::ChalkPen, color) {}
    std::vector<Tip> tips() const override;
};

/// The highlighter: a line with a glow, its shadow, around it and a bright centre.
class LightPen : public Brush {
public:
    explicit LightPen(engine::Color color) : Brush(BrushType::LightPen), main_(color), shadow_(color) {}
    std::vector<Tip> tips() const override;

    engine::Color getMainColor() const { return main_; }
    void setMainColor(engine::Color color) { main_ = color; }
    engine::Color getShadowColor() const { return shadow_; }
    void setShadowColor(engine::Color color) { shadow_ = color; }
    engine::Color getCenterColor() const { return center_; }
    void setCenterColor(engine::Color color) { center_ = color; }

private:
    engine::Color main_, shadow_, center_ = engine::colors::white;
};

class DoubleColorPen : public Brush {
public:
    DoubleColorPen(engine::Color outside, engine::Color inside)
        : Brush(BrushType::DoubleColorPen), outside_(outside), inside_(inside) {}
    std::vector<Tip> tips() const override;

    engine::Color getOutsideColor() const { return outside_; }
    void setOutsideColor(engine::Color color) { outside_ = color; }
    engine::Color getInsideColor() const { return inside_; }
    void setInsideColor(engine::Color color) { inside_ = color; }

private:
    engine::Color outside_, inside_;
};

/// The canvas gives it a new colour at every touch event.
class RandomColorPen : public Brush {
public:
    RandomColorPen() : Brush(BrushType::RandomColorPen) {}
    std::vector<Tip> tips() const override;
};

/// Leaves its picture once for each touch.
class Stamp : public Brush {
public:
    explicit Stamp(std::string fileName) : Brush(BrushType::Stamp), fileName_(std::move(fileName)) {}
    std::vector<Tip> tips() const override;

    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string fileName) { fileName_ = std::move(fileName); }

private:
    std::string fileName_;
};

class Eraser : public Brush {
public:
    Eraser() : Brush(BrushType::Eraser) {}
    std::vector<Tip> tips() const override;
};

} // namespace PintraDraw
