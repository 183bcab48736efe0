/*
 * Builds a bottle from three pictures and lowers its milk sip by sip by cropping the milk picture.
 * When the time is up it calls back, then removes itself.
 */
#include "clinic/care/FeedingBottle.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kSips = 20;
constexpr float kSecondsPerSip = 0.16f;
// In shares of the milk picture's height.
constexpr float kDregs = 0.0357f;
constexpr float kDrink = 0.44898f;

/// The series has eight numbers for every two bottles, which share their milk.
std::string pictureOf(int index, int offset) {
    // The integer division comes first: bottles 2 and 3 both start from 8, so their milk is
    // picture 15.
    return fmt::format("yl_xzt_np_np_{}.png", index / 2 * 8 + offset);
}

} // namespace

FeedingBottle::FeedingBottle(int index, Callback<> emptied) : Sprite(pictureOf(index, 2 + index % 2 * 3)) {
    addSprite(this, pictureOf(index, 3 + index % 2 * 3), fraction(0.5, 1), -1, anchor::top);
    auto* milk = addSprite(this, pictureOf(index, 7), {}, -1, anchor::bottomLeft);
    const auto sink = [milk, whole = milk->size()](Node&, float progress) {
        // Progress 0 leaves 20 sips, 0.5 leaves 10, and 1 would leave -1, hence the clamp. The
        // extra step shows the empty bottle briefly before the end.
        const int sipsLeft = std::max(0, kSips - static_cast<int>(progress * (kSips + 1)));
        const float level = whole.height * (kDregs + kDrink * static_cast<float>(sipsLeft) / kSips);
        // Crops from the top; the bottom anchor keeps the milk standing on the bottle's floor.
        milk->setTextureRect({0, whole.height - level, whole.width, level});
    };
    run(sequence(animateWith((kSips + 1) * kSecondsPerSip, sink), call(this, std::move(emptied)),
                 removeSelf()));
}
