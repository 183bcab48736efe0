#include "clinic/road/StopGame.h"

void playStopGame(int) {}
