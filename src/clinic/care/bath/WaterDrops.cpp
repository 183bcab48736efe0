/*
 * Scatters drops over the pet, lets them sink a little as they appear, and fades or removes them
 * later. Faded drops remain as invisible children until moveShuizhu() clears them and the flag.
 */
#include "clinic/care/bath/WaterDrops.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "toolkit/Build.h"

#include <utility>

using namespace engine;

int WaterDrops::getRandom(int low, int high) {
    if (high <= low)
        return low;
    for (;;) {
        // For 40 to 90, a draw a quarter of the way gives 22 and is repeated, while one halfway
        // gives 45 and is kept.
        const int drawn = static_cast<int>(rng::next31() / 0x1p31 * high);
        if (drawn >= low)
            return drawn;
    }
}

void WaterDrops::dropsAppears() {
    for (int i = 0; i < 5; ++i) {
        const int across = getRandom(0, 40);
        // Two drops land low on the left, one high on the left and two high on the right.
        const Point offset{i < 3 ? -across : across, i < 2 ? -getRandom(10, 80) : getRandom(40, 90)};
        auto* drop = addSprite(this, "xz_xzt_sd.png", kSizeDevice.at(0.5, 0.46) + offset);
        drop->setOpacity(0);
        drop->run(together(fadeIn(1), moveBy(1, {0, -6})));
    }
}

void WaterDrops::dropsDisAppear() {
    // Every movement of a washing tool calls this, so the flag keeps the fade from being started
    // again each time.
    if (std::exchange(fading_, true))
        return;
    for (Node* drop : children())
        drop->run(fadeOut(1));
}

void WaterDrops::moveShuizhu() {
    removeAllChildren();
    fading_ = false;
}
