// A picture with a translated text in its middle, which fade together.
#pragma once

#include "engine/scene/Label.h"

class VXMessageSprite : public engine::Sprite {
public:
    static VXMessageSprite* spriteWithImageAndText(std::string_view picture, std::string_view text) {
        return engine::make<VXMessageSprite>(picture, text);
    }
    VXMessageSprite(std::string_view picture, std::string_view text);

    void setText(std::string_view text);
    void fadeIn();
    void fadeOut();

private:
    engine::Label* label_;
};
