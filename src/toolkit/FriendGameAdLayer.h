// Shows another game's animated icon at an edge of the screen, or has the host show a sticky ad there. A tap
// on the icon opens that game's store page.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "toolkit/FriendGameAdService.h"

namespace vx {

class FriendGameAdLayer : public engine::Layer {
public:
    using GameType = FriendGameAdService::GameType;
    using ADPosition = FriendGameAdService::ADPosition;

    static FriendGameAdLayer* create() { return engine::make<FriendGameAdLayer>(); }

    void showAD(bool show, GameType type, ADPosition position);

private:
    enum class AdType { None, Icon, Sticky };

    /// Of those that are ready.
    AdType chooseAd() const;
    void showIcon();
    void addIcon();
    void setPositionBytype();
    /// The icon arrives in a puff, and leaves over the edge.
    void inSence();
    void outSence();
    void playAnimate();
    void adBtnCallBack();
    void logEvent(std::string_view what) const;

    bool bShow_ = false;
    AdType showingAdType_ = AdType::None;
    GameType showingGameType_ = GameType::None;
    ADPosition showingPos_ = ADPosition::LeftMiddle;
    engine::Sprite* adIconSprite_ = nullptr;
    std::vector<std::string> framePictures_;
    engine::Point startPos_; ///< On the screen.
    engine::Point endPos_;   ///< Just off it.
};

} // namespace vx
