// Numbers cut from the large digit sheet, which holds ".", "/" and the ten digits in a row.
#pragma once

#include "engine/scene/CharMapLabel.h"

engine::CharMapLabel* createSheetDigits(std::string_view text, float scale);
