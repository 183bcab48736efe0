// A menu item that remembers whether it is locked. What that means is up to its owner.
#pragma once

#include "engine/widget/MenuItem.h"

class WQMenuLockItemImage : public engine::MenuItem {
public:
    static WQMenuLockItemImage* createLockItem(std::string_view normal, std::string_view selected,
                                               std::string_view disabled,
                                               engine::Callback<engine::Node*> tapped) {
        return engine::make<WQMenuLockItemImage>(normal, selected, disabled, std::move(tapped));
    }
    using MenuItem::MenuItem;

    bool locked = false;
};
