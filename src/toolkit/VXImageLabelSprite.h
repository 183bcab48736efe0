// Numbers and words drawn with one picture a character. The label has no size of its own: its text starts
// at its position, is centred on it or ends there.
#pragma once

#include "toolkit/PictureText.h"

#include <cstdint>

class VXImageLabelSprite : public PictureText {
public:
    static VXImageLabelSprite* node() { return engine::make<VXImageLabelSprite>(); }
    /// Shows a number at once: `createNumber("ui_sz_{}.png", 50, Align::Center)`.
    static VXImageLabelSprite* createNumber(std::string_view pattern, int number, engine::Align alignment,
                                            float space = 0);

    virtual const std::string& getText() const { return text(); }
    /// With the stored space and alignment.
    virtual void setText(std::string_view text) { setTextWithSpace(text, space_, alignment_); }
    /// Stores the space, or 0 for a text of one character, but not the alignment.
    void setTextWithSpace(std::string_view text, float space, engine::Align alignment);

    // These take effect with the next text.

    float getSpace() const { return space_; }
    void setSpace(float space) { space_ = space; }
    engine::Align getAlignment() const { return alignment_; }
    void setAlignment(engine::Align alignment) { alignment_ = alignment; }
    /// The anchor of each character's sprite, and not the label's own. It is the bottom-left corner at first.
    void setAnchorPoint(engine::Point anchor) { glyphAnchor_ = anchor; }

    int getImageLabelCount() const { return static_cast<int>(children().size()); }

private:
    engine::Point glyphAnchor_;
    float space_ = 0;
    engine::Align alignment_ = engine::Align::Left;
};

/// A label that can count from its last number to a new one.
class VXImageLabelSpriteFormated : public VXImageLabelSprite {
public:
    static VXImageLabelSpriteFormated* create(engine::Align alignment);

    /// The last text asked for, which a count may not have reached yet.
    const std::string& getText() const override { return target_; }
    void setText(std::string_view text) override { setText(text, 0); }
    void setText(std::string_view text, float seconds);
    /// Shows a text without making it the target.
    void displayString(std::string_view text);

private:
    std::string target_;
};

/// The action that counts on a `VXImageLabelSpriteFormated`.
struct VXImageLabelSpriteFromTo {
    float seconds = 0;
    std::int64_t from = 0;
    std::int64_t to = 0;

    VXImageLabelSpriteFromTo reverse() const { return {seconds, to, from}; }
    engine::Action action() const;
};
