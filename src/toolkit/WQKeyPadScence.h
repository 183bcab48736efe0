// A screen's layer that hears the keys. Override `backKeyPressed` or `menuKeyPressed`.
#pragma once

#include "engine/scene/Layer.h"

class WQKeyPadScence : public engine::Layer {
public:
    WQKeyPadScence() { setKeypadEnabled(true); }
};
