// A shop panel. Its one offer leads nowhere, and its back button closes it.
#pragma once

#include "toolkit/PopInPanel.h"

class WQShopView : public PopInPanel {
public:
    static WQShopView* spriteWithFileName(std::string_view picture) {
        return engine::make<WQShopView>(picture);
    }
    explicit WQShopView(std::string_view picture);

    void closeMenu() { shrinkAway(); }
};
