#include "clinic/care/bath/GroomingTools.h"

using namespace engine;

void HairDryer::startWork() {
    bathroom_.pet->playTopHandAnimation();
    bathroom_.tufts->startDrying(worldPosition());
    bathroom_.pet->showSleepAnimation();
    repeatSound("sound/chuifeng.mp3", 3);
}

void HairDryer::work() {
    setScaleX(x() > kSizeDevice.width / 2 ? 1 : -1);
    bathroom_.tufts->blowFrom(worldPosition());
}

void HairDryer::stopWork() {
    bathroom_.pet->playTopHandToInitialAnimation();
    bathroom_.tufts->stopDrying();
    setScaleX(1);
}

void Clipper::startWork() {
    bathroom_.pet->showNormalAnimation();
    repeatSound("sound/tuizi.mp3", 5);
}

void Powder::startWork() {
    bathroom_.pet->playTopHandAnimation();
    shuangshenEffect();
    makePetLaugh();
}

void Lotion::startWork() {
    bathroom_.pet->playTopHandAnimation();
    runfuEffect();
    makePetLaugh();
}

void Lotion::runfuEffect() {
    audio().playEffect("sound/ranfa.mp3");
    spray("penwu.plist", nozzle_);
    scheduleOnce("puff", 0.7f, {this, &Lotion::runfuEffect});
}

DyeAndPowder::DyeAndPowder(Bathroom& bathroom)
    : dye(bathroom.addTool<Lotion>({"xz_tool_rfla.png", "xz_tool_rflb.png"}, {{0.75, 0.16}, {0.368, 0.93}},
                                   BathTool::Nozzle{{0.16, 0.89}, -1})),
      powder(bathroom.addTool<Powder>({"xz_tool_ssfa.png", "xz_tool_ssfc.png"}, {{0.25, 0.08}})),
      base(bathroom.addStand("xz_tool_ssfb.png", {{0.25, 0.08}})) {
    powder->tintAlong(base);
}

void DyeAndPowder::putAway() const {
    dye->glideTo({2.75, 0.16});
    powder->glideTo({2.25, 0.08});
    Bathroom::glide(base, {2.25, 0.08});
}
