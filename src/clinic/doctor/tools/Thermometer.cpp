/*
 * Runs one reading. treat() puts up the display, picks a start and a target, and lets countUp()
 * drive showTemperature() from one to the other; then endReading() blinks the display away, sends
 * the tool home and reports it done.
 */
#include "clinic/doctor/tools/Thermometer.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "toolkit/Build.h"
#include "toolkit/VXImageLabelSprite.h"

#include <fmt/core.h>

using namespace engine;

Point Thermometer::target() const {
    constexpr std::array<Point, 4> kByPet{{{110, 345}, {110, 345}, {95, 335}, {105, 350}}};
    // The pets are numbered from 1, the table from 0.
    return kByPet[petNumber(surgery_.pet->kind()) - 1];
}

/// It goes under the dog's ear.
void Thermometer::arriving() {
    moveInto(this, surgery_.pet, surgery_.pet->kind() == PetKind::Dog ? 6 : 10);
}

void Thermometer::treat() {
    temperatureBoard_ = addDisplay("ys_tool_wd.png", 2);
    temperatureLabel_ = addAt(temperatureBoard_, VXImageLabelSprite::node(), fraction(0.5, 0.2), 3);
    temperatureLabel_->mapDigits("ys_tool_{}.png");
    temperatureLabel_->mapTextWithImageName('.', "ys_tool_d.png");
    temperatureLabel_->setAlignment(Align::Center);

    rng::seed31(wallclock::now());
    // Both ends are included: a healthy pet goes from 35.0-36.0 to 35.5-36.5, so it may even count
    // down, and a sick one from 36.0-37.0 up to 38.0-40.0.
    const int start = (normal_ ? 350 : 360) + rng::next31() % 11;
    const int target = normal_ ? 355 + rng::next31() % 11 : 380 + rng::next31() % 21;
    run(sequence(countUp(start, target), call(this, &Thermometer::endReading)));
}

Action Thermometer::countUp(int start, int target) {
    return tween(2.5f, static_cast<float>(start), static_cast<float>(target),
                 {this, &Thermometer::showTemperature});
}

void Thermometer::showTemperature(float tenths) {
    // 385.7 is cut to 385 and shown as 38.5. The text is set only when a digit changes, not at
    // every step.
    const int shown = static_cast<int>(tenths);
    if (const auto text = fmt::format("{}.{}", shown / 10, shown % 10); text != temperatureLabel_->getText())
        temperatureLabel_->setText(text);
}

void Thermometer::endReading() {
    temperatureBoard_->run(sequence(repeat(3, sequence(fadeOut(0.3f), fadeIn(0.3f))), removeSelf()));
    showHeld(false);
    goHome(returnSeconds());
    onDone();
}
