#include "minigames/ladder/LadderProp.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "minigames/frame/MiniGameUi.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getGetJumpLadderPath;
constexpr Point kDip{0, -5};

} // namespace

LadderProp::LadderProp(Load load)
    : load_(load),
      cloud_(Sprite::create(path(fmt::format("yun{}.png", hasBomb() ? 5 : rng::next31() % 4 + 1)))) {
    setSize(cloud_->size());
    setAnchor(anchor::center);
    addAt(this, cloud_, kMiddle)
        ->run(forever(
            sequence(scaleTo(0.1f, 0.9f, 1), scaleTo(0.1f, 1), scaleTo(0.1f, 1, 0.9f), scaleTo(0.1f, 1))));
    if (load == Load::Nothing)
        return;
    const std::string picture = hasBomb() ? "zd.png" : fmt::format("daoju{}.png", rng::next31() % 10 + 1);
    item_ = addSprite(this, path(picture), kMiddle, 1, {0.5, 0.2});
    if (hasBomb())
        item_->run(forever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1))));
}

void LadderProp::propFadeOut() {
    if (item_)
        item_->run(fadeOut(0.1f));
    cloud_->run(sequence(moveBy(0.05f, kDip), moveBy(0.05f, -kDip)));
}
