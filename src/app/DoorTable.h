// Which room lies behind which door of the hall.
#pragma once

void connectDoors();
