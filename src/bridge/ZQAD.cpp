/*
 * Scales the Java side's banner height into design points, and asks about sticky ads only when the
 * configuration allows them.
 */
#include "bridge/ZQAD.h"

#include "bridge/AppConfig.h"
#include "engine/backend/Backend.h"
#include "engine/scene/Director.h"

using namespace engine;

float ZQAD::getAdHeight() {
    return getAdHeightJNI() * windowSize().height / backend().window->frameSize().height;
}

bool ZQAD::isStickeeReady() {
    return AppConfig::getInstance()->getIsStickee() && isStickeeReadyJNI();
}
