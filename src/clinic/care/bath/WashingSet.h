// The soap in its dish, the shower and the towel, which come and go together.
#pragma once

#include "clinic/care/bath/WashingTools.h"

struct WashingSet {
    static constexpr Bathroom::Slot kDish{{0.18, 0.1}};
    static constexpr engine::Point kShowerPlace{0.37, 0.16};
    static constexpr Bathroom::Slot kTowel{{0.77, 0.15}, {0.6, 0.779}};

    void putAway() const;
    void bringBack() const;

    engine::Node* dish;
    BathTool* soap;
    BathTool* shower;
    BathTool* towel;
};
