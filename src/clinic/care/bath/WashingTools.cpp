/*
 * Turns the movement of a washing tool into strokes on the wash layer. Each tool's startWork()
 * decides whether foam or clean fur will show through, work() rubs from the last point to the
 * present one, and stopWork() makes the result permanent.
 */
#include "clinic/care/bath/WashingTools.h"

void WashingTool::startStroke(bool lathers) {
    bathroom_.wash->showFoam(lathers);
    // Without this the first line would run from where the previous stroke ended.
    lastBrushPoint_ = position();
}

void WashingTool::work() {
    bathroom_.drops->dropsDisAppear();
    lastBrushPoint_ = bathroom_.wash->rub(lastBrushPoint_, position());
}

void WashingTool::stopWork() {
    // Flattening must come before the foam is hidden, or the lather would not be painted into the
    // layer.
    bathroom_.wash->flatten();
    bathroom_.wash->showFoam(false);
}

void Soap::startWork() {
    startStroke(true);
    makePetLaugh();
}

void Shower::startWork() {
    startStroke(false);
    bathroom_.pet->showSleepAnimation();
    repeatSound("sound/shower.mp3", 5);
    scheduleOnce("water", 0.01f, {this, &Shower::waterEffect});
}

void Shower::stopWork() {
    WashingTool::stopWork();
    bathroom_.drops->dropsAppears();
}

void Towel::startWork() {
    startStroke(false);
    makePetLaugh();
}
