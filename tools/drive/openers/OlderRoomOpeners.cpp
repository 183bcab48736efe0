#include "drive/Opener.h"

using namespace engine;

drive::Openers drive::olderRoomOpeners() {
    return {};
}
