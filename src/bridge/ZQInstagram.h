// Posts to Instagram through the Java side.
#pragma once

#include "bridge/JavaCalls.h"

struct ZQInstagram {
    static void shareResult(std::string_view text) { JNIshareResultToInstagram(text); }
    static void askForHelp(std::string_view text) { JNIaskForHelpToInstagram(text); }
};
