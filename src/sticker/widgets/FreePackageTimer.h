// The pulsing countdown to the next free package. It holds still under a finger.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widget/ControlButton.h"

namespace Sticker {

class FreePackageTimer : public engine::ControlButton {
public:
    /// `due` is called once, when the time is up.
    static FreePackageTimer* create(engine::Callback<> due) {
        return engine::make<FreePackageTimer>(std::move(due));
    }
    explicit FreePackageTimer(engine::Callback<> due);

private:
    void initTime(engine::Node* dial);
    void updateTime();
    void showTime(std::int64_t seconds);
    /// These two stop the pulse and start it.
    void toStart() { stopAllActions(); }
    void startdonghua();

    engine::Callback<> due_;
    engine::Label* hours_ = nullptr;
    engine::Label* minutes_ = nullptr;
    engine::Label* seconds_ = nullptr;
};

} // namespace Sticker
