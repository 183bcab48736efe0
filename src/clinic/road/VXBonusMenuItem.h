// The button of the timed bonus. It counts down, and glows when the bonus is due.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widget/MenuItem.h"

class VXBonusMenuItem : public engine::MenuItem {
public:
    static VXBonusMenuItem* create(std::string_view normal, std::string_view selected,
                                   std::string_view disabled, engine::Callback<Node*> tapped) {
        return engine::make<VXBonusMenuItem>(normal, selected, disabled, std::move(tapped));
    }
    VXBonusMenuItem(std::string_view normal, std::string_view selected, std::string_view disabled,
                    engine::Callback<Node*> tapped);

    void setEnabled(bool enabled) override;

protected:
    void onEnter() override;

private:
    void refresh();

    engine::Sprite* glow_;
    engine::Sprite* bonusSprite_;
    engine::Label* countdownLabel_;
};
